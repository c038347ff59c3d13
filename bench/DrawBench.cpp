// Frame cost of the headless software renderer against a floor measured in the same run:
// a clear plus one full-screen copy, the least any frame of the game does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/engine/Scene.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UITexture.h"

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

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
  SdlPlatformOptions options;
  options.headless = true;
  options.sound = false;
  if (!platform.Init(options)) {
    state.SkipWithError("no headless renderer");
    return;
  }
  auto background = Texture::Create(1280, 720, TextureFormat::RGB24);
  auto card = Card(200, 60);
  {
    Scene floorScene;
    floorScene.AddSystem(std::make_unique<UIDrawSystem>(&platform.FrameCanvas()));
    auto* full = floorScene.CreateObject("Background")->AddComponent<UITexture>();
    full->mainTexture = background;
    full->width = 1280;
    full->height = 720;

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
    // Both scenes are live; each frame draws one of them in full, floor and widgets in turn.
    Clock::duration floorTime{}, frameTime{};
    for (auto _ : state) {
      auto t0 = Clock::now();
      floorScene.Tick(1.0 / 60);
      platform.Present();
      auto t1 = Clock::now();
      scene.Tick(1.0 / 60);
      platform.Present();
      auto t2 = Clock::now();
      floorTime += t1 - t0;
      frameTime += t2 - t1;
    }
    double n = double(state.iterations());
    state.counters["floor_ms"] = Ms(floorTime) / n;
    state.counters["frame_ms"] = Ms(frameTime) / n;
    state.counters["ratio"] = Ms(frameTime) / Ms(floorTime);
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
