// Frame cost of the headless software renderer against a floor measured in the same run:
// a clear plus one full-screen opaque copy, the least any frame of the game does.
#include <benchmark/benchmark.h>

#include <memory>

#include "support/FrameFloor.h"

namespace {
using bench::Clock;
using bench::Ms;

// A soft-edged card: opaque middle, fading border, so every copy really blends.
std::shared_ptr<Texture> Card(int w, int h) {
  auto t = Texture::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      t->SetPixel(x, y, {uint8_t(80 + x % 150), uint8_t(120 + y), 200, uint8_t(edge < 8 ? 30 * edge : 230)});
    }
  return t;
}

void WidgetFrame(benchmark::State& state, float rotation, float alpha) {
  SdlPlatform platform;
  if (!bench::OpenHeadless(platform)) {
    state.SkipWithError("no headless renderer");
    return;
  }
  double floorMs = bench::FloorFrameMs(platform);
  if (floorMs <= 0) {
    state.SkipWithError("the floor frame does not show its picture");
    return;
  }
  auto card = Card(200, 60);
  {
    Scene scene;
    scene.AddSystem(std::make_unique<UIDrawSystem>(&platform.FrameCanvas()));
    for (int i = 0; i < 40; ++i) {
      GameObject* o = scene.CreateObject("Card" + std::to_string(i));
      o->localPosition = {-500.0f + (i % 5) * 250, -300.0f + (i / 5) * 80, 0};
      o->localRotation = Quaternion::FromEulerZ(rotation);
      auto* w = o->AddComponent<UITexture>();
      w->mainTexture = card;
      w->width = 200;
      w->height = 60;
      w->color.a = alpha;
    }
    scene.RunFrames(2);
    Clock::duration frameTime{};
    for (auto _ : state) {
      auto t0 = Clock::now();
      scene.Tick(1.0 / 60);
      platform.Present();
      frameTime += Clock::now() - t0;
    }
    double frameMs = Ms(frameTime) / double(state.iterations());
    state.counters["floor_ms"] = floorMs;
    state.counters["frame_ms"] = frameMs;
    state.counters["ratio"] = frameMs / floorMs;
  }
  platform.Shutdown();
}

void BM_FortyWidgetsFrame(benchmark::State& state) { WidgetFrame(state, 0, 1); }
// Mid-fade: a widget alpha below 1 takes SDL's slower modulated blend.
void BM_FortyFadingWidgetsFrame(benchmark::State& state) { WidgetFrame(state, 0, 0.5f); }
void BM_FortyRotatedWidgetsFrame(benchmark::State& state) { WidgetFrame(state, 12, 1); }
}  // namespace

BENCHMARK(BM_FortyWidgetsFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FortyFadingWidgetsFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FortyRotatedWidgetsFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
