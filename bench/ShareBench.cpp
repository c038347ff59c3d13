// Share on the real eating screen, headless at 1280×720, frames ticking as fast as they go:
// the longest frame while the share runs (the frame it reads the screen in) against
// IMG_SavePNG writing the same frame to a file, the longest frame against the 33 ms goal, and
// how long until the file is complete and the sheet asks the grown-ups; and the same for a
// gallery photo, until it is counted.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "platform/device/GallerySave.h"
#include "platform/device/GrownUpGate.h"
#include "platform/engine/WorkerThread.h"
#include "serving/CaptureGalleryScreenshot.h"
#include "serving/NativeShareTest.h"
#include "support/FrameFloor.h"
#include "support/GameScene.h"
#include "support/PlayScripts.h"

namespace {
using bench::Clock;
using bench::Ms;

void BM_ShareFromTheEatingScreen(benchmark::State& state) {
  SdlPlatform platform;
  if (!bench::OpenHeadless(platform)) {
    state.SkipWithError("no headless renderer");
    return;
  }
  auto folder = bench::FreshDataFolder("zestora-share-bench");
  GallerySave::SetPicturesOverride((folder / "pictures").string());
  std::vector<double> longest, complete, savePng, photo, photoComplete;
  {
    Scene scene;
    bench::FrameTimer* timer = bench::BuildTimedGame(scene, platform);
    AutomationDriver driver(scene, platform, true);
    if (!bench::PlayToEating(driver, scene, true)) {
      state.SkipWithError("the eating screen could not be reached");
      return;
    }
    NativeShareTest* share = NativeShareTest::Instance();
    const std::string compared = (folder / "IMG_SavePNG.png").string();
    auto frame = [&] {
      scene.Tick(1.0 / 60);
      platform.Present();
    };
    for (auto _ : state) {
      frame();
      timer->Restart();
      auto t0 = Clock::now();
      share->OnShare();
      int frames = 0;
      do frame();
      while ((share->Writing() > 0 || GrownUpGate::Instance()->Showing() == GrownUpGate::Page::Hidden) &&
             ++frames < 100000);
      if (frames >= 100000) {
        state.SkipWithError("the share never reached the sheet");
        break;
      }
      frame();  // closes the timer's last frame
      complete.push_back(Ms(Clock::now() - t0));
      longest.push_back(bench::Quantile(timer->samples, 1.0));
      GrownUpGate::Instance()->OnCross();
      frame();

      // The same frame through SDL_image, as the share would have written it on the frame thread.
      auto shot = Texture::Create(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
      shot->ReadPixels({0, 0, float(shot->Width()), float(shot->Height())}, 0, 0);
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(shot->Data(), shot->Width(), shot->Height(), 24,
                                                                int(shot->Stride()), SDL_PIXELFORMAT_RGB24);
      auto s0 = Clock::now();
      IMG_SavePNG(surface, compared.c_str());
      savePng.push_back(Ms(Clock::now() - s0));
      SDL_FreeSurface(surface);
    }
    FileWriter().WaitIdle();
    // A gallery photo the same way: the longest frame from the tap until the photo counts.
    CaptureGalleryScreenshot* gallery = CaptureGalleryScreenshot::Instance();
    for (int i = 0; i < 10; ++i) {
      frame();
      timer->Restart();
      auto t0 = Clock::now();
      std::string before = GallerySave::LastSavedPath();
      gallery->TakeScreenshot();
      int frames = 0;
      do frame();
      while (GallerySave::LastSavedPath() == before && ++frames < 100000);
      if (frames >= 100000) {
        state.SkipWithError("the photo was never saved");
        break;
      }
      frame();
      photoComplete.push_back(Ms(Clock::now() - t0));
      photo.push_back(bench::Quantile(timer->samples, 1.0));
    }
  }
  double frameMs = bench::Quantile(longest, 0.5), saveMs = bench::Quantile(savePng, 0.5);
  state.counters["share_longest_frame_ms"] = frameMs;
  state.counters["img_savepng_ms"] = saveMs;
  state.counters["ratio"] = frameMs / saveMs;
  state.counters["longest_of_33ms"] = bench::Quantile(longest, 1.0) / 33.0;
  state.counters["file_complete_ms"] = bench::Quantile(complete, 0.5);
  state.counters["photo_longest_frame_ms"] = bench::Quantile(photo, 0.5);
  state.counters["photo_longest_of_33ms"] = bench::Quantile(photo, 1.0) / 33.0;
  state.counters["photo_complete_ms"] = bench::Quantile(photoComplete, 0.5);
  std::filesystem::remove_all(folder);
  platform.Shutdown();
}
}  // namespace

BENCHMARK(BM_ShareFromTheEatingScreen)->Unit(benchmark::kMillisecond)->Iterations(10);
