// A bite on the real eating screen, headless at 1280×720: the surface's own work for one tap
// (ray, undo step, stamp, upload mark) on the whole burger against a memcpy of its canvas, and the frames while
// biting (taps as a child makes them), with the longest frame against the 16 ms of a frame and
// the share of the frame each drawn frame covered. The third figure: the picture's size in
// percent of the window's (not 100: a picture taken at another window size, drawn scaled).
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/paint/PaintSurface.h"
#include "platform/ui/UIDrawSystem.h"
#include "support/FrameFloor.h"
#include "support/GameScene.h"
#include "support/PlayScripts.h"

namespace {
using bench::Clock;
using bench::Ms;

// The pixels each drawn frame covered, read once the frame is drawn.
class DrawnPixels : public FrameSystem {
 public:
  explicit DrawnPixels(const UIDrawSystem* draw) : draw_(draw), seen_(draw->FramesDrawn()) {}
  void OnPresent(Scene&) override {
    if (draw_->FramesDrawn() != seen_) samples.push_back(double(draw_->PixelsDrawnLastFrame()));
    seen_ = draw_->FramesDrawn();
  }
  std::vector<double> samples;

 private:
  const UIDrawSystem* draw_;
  int64_t seen_;
};

void BM_BiteOnTheEatingScreen(benchmark::State& state) {
  SdlPlatform platform;
  const int width = int(state.range(0)), height = int(state.range(1));
  if (!bench::OpenHeadless(platform, width, height)) {
    state.SkipWithError("no headless renderer");
    return;
  }
  auto folder = bench::FreshDataFolder("zestora-bite-bench");
  {
    Scene scene;
    bench::FrameTimer* timer = bench::BuildTimedGame(scene, platform);
    AutomationDriver driver(scene, platform, true);
    auto* surface = bench::PlayToEating(driver, scene, true) ? scene.FindObjectOfType<PaintSurface>() : nullptr;
    if (!surface || !surface->CanvasTexture()) {
      state.SkipWithError("the eating screen could not be reached");
      return;
    }
    // Taps as a child makes them, over the burger, each frame timed.
    if (state.range(2) != 100) {
      // The picture of a window of another size: the burger is drawn scaled.
      const Texture& captured = *surface->CanvasTexture();
      int w = int(captured.Width() * state.range(2) / 100), h = int(captured.Height() * state.range(2) / 100);
      auto picture = Texture::Create(w, h, captured.Format());
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture->SetPixel(x, y, captured.GetPixel(x * captured.Width() / w, y * captured.Height() / h));
      surface->SetMainTexture(picture);
      bench::RunScript(driver, "frames 3\n");
    }
    auto* drawn = new DrawnPixels(scene.GetSystem<UIDrawSystem>());
    scene.AddSystem(std::unique_ptr<FrameSystem>(drawn));
    timer->Restart();
    for (int i = 0; i < 8; ++i)
      bench::RunScript(driver, "tap-at -30 -40\nwait 0.15\ntap-at 30 -20\nwait 0.15\n");
    std::vector<double> frames = timer->samples;

    const Texture& canvas = *surface->CanvasTexture();
    const size_t bytes = size_t(canvas.Stride()) * size_t(canvas.Height());
    std::vector<uint8_t> copy(bytes);
    std::vector<double> bites, copies;
    const Vector2 taps[] = {{600, 330}, {680, 380}, {640, 300}, {560, 400}, {720, 340}, {650, 420}};
    int n = 0;
    for (auto _ : state) {
      // The press frame's surface step alone: the tap's ray, undo step, stamp and upload mark.
      scene.input = {};
      scene.input.pointerDown = scene.input.pointerHeld = true;
      scene.input.pointerPixel = taps[n++ % 6];
      auto t0 = Clock::now();
      surface->Update();
      auto t1 = Clock::now();
      std::memcpy(copy.data(), canvas.Data(), bytes);
      benchmark::DoNotOptimize(copy.data());
      auto t2 = Clock::now();
      bites.push_back(Ms(t1 - t0));
      copies.push_back(Ms(t2 - t1));
      scene.input = {};
      scene.input.pointerUp = true;
      surface->Update();
      surface->Undo();  // every bite lands on the whole burger
    }
    double bite = bench::Quantile(bites, 0.5), memcpyMs = bench::Quantile(copies, 0.5);
    state.counters["bite_ms"] = bite;
    state.counters["canvas_memcpy_ms"] = memcpyMs;
    state.counters["ratio"] = bite / memcpyMs;
    state.counters["frame_median_ms"] = bench::Quantile(frames, 0.5);
    double longest = bench::Quantile(frames, 1.0);
    state.counters["frame_max_ms"] = longest;
    state.counters["frame_max_of_16ms"] = longest / 16.0;
    state.counters["marks"] = surface->MarksPainted();
    // Shares of the frame the bites' frames covered (1: drawn whole). The gestures leave with
    // the first bite, over 40 % of the frame, so that one is drawn whole; the largest share is
    // of the bites after it.
    double framePixels = double(width) * height;
    std::vector<double> later(drawn->samples.size() > 1 ? drawn->samples.begin() + 1 : drawn->samples.end(),
                              drawn->samples.end());
    state.counters["first_bite_share"] = drawn->samples.empty() ? 0 : drawn->samples.front() / framePixels;
    state.counters["bite_share_max"] = later.empty() ? 0 : bench::Quantile(later, 1.0) / framePixels;
    state.counters["bite_share_median"] = later.empty() ? 0 : bench::Quantile(later, 0.5) / framePixels;
  }
  std::filesystem::remove_all(folder);
  platform.Shutdown();
}
}  // namespace

BENCHMARK(BM_BiteOnTheEatingScreen)->Args({1280, 720, 100})->Args({1280, 720, 80})->Args({1024, 768, 100})->Unit(benchmark::kMillisecond)->Iterations(3000);
