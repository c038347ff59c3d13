// The photo album with 2,000 photos, in the real game scene drawn headless: how long the
// frame that opens it takes (thumbnails cached or not) against an ordinary frame of the
// menu, how long until the first page shows its thumbnails, and the frame time while the
// worker is making thumbnails as a finger pages on.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "album/AlbumPanel.h"
#include "platform/ui/MyScrollView.h"
#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "platform/device/GallerySave.h"
#include "platform/engine/Application.h"
#include "platform/engine/CacheFolder.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "scene/GameScene.h"
#include "serving/CaptureGalleryScreenshot.h"
#include "support/FrameFloor.h"

namespace fs = std::filesystem;

namespace {
using bench::Clock;
using bench::Ms;
constexpr int kPhotos = 2000;
constexpr double kStep = 1.0 / 60;

// A game-sized photo with some detail to decode, copied under 2,000 camera names.
void FillAlbum(const fs::path& album) {
  fs::create_directories(album);
  auto photo = Texture::Create(1280, 720, TextureFormat::RGB24);
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) photo->SetPixel(x, y, {uint8_t(x / 5), uint8_t(y / 3), uint8_t((x ^ y) & 255), 255});
  std::string first = (album / "seed.png").string();
  WritePng(*photo, first);
  for (int n = 1; n <= kPhotos; ++n) {
    fs::path file = album / ("Zestora 2026-12-24_10-00-00_" + std::to_string(n) + "_24-12-26.png");
    fs::copy_file(first, file, fs::copy_options::overwrite_existing);
    struct timespec times[2] = {{1700000000 + n, 0}, {1700000000 + n, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
  }
  fs::remove(first);
}

struct AlbumRun {
  double menuFrameMs = 0;  // an ordinary frame, the floor
  double openFrameMs = 0;  // the slowest frame from the tap until the first page is shown
  double firstPageMs = 0;  // from the tap until the first page's thumbnails are all shown
  double busyFrameMs = 0;  // mean frame while thumbnails are being made
  double busyWorstMs = 0;
};

AlbumRun RunAlbum(SdlPlatform& platform, bool measureBusy) {
  AlbumRun out;
  Scene scene;
  scene.AddSystem(std::make_unique<UIInputSystem>());
  scene.AddSystem(std::make_unique<UIDrawSystem>(&platform.FrameCanvas()));
  BuildGameScene(scene);
  for (int i = 0; i < 120; ++i) scene.Tick(kStep);  // consent given: the menu is up
  auto timed = [&] {
    auto t0 = Clock::now();
    scene.Tick(kStep);
    return Ms(Clock::now() - t0);
  };
  double menu = 0;
  for (int i = 0; i < 30; ++i) menu += timed();
  out.menuFrameMs = menu / 30;

  auto start = Clock::now();
  GameNavigationController::Instance()->PushPanel(GameState::PhotoAlbum);
  out.openFrameMs = timed();
  auto* album = dynamic_cast<AlbumPanel*>(GameNavigationController::Instance()->LivePanel(GameState::PhotoAlbum));
  auto firstPageShown = [&] {
    if (album->Photos().size() < 6) return false;
    for (int i = 0; i < 6; ++i)
      if (!album->ThumbnailOf(album->Photos()[size_t(i)].path)) return false;
    return true;
  };
  while (!firstPageShown() && Ms(Clock::now() - start) < 20000) {
    out.openFrameMs = std::max(out.openFrameMs, timed());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  out.firstPageMs = Ms(Clock::now() - start);

  if (measureBusy) {
    // Pages on every 20 frames; each new page sets the worker going again.
    double sum = 0;
    int frames = 0;
    for (int page = 0; page < 8; ++page) {
      album->pages.pager->NextPage();
      for (int i = 0; i < 20; ++i) {
        double ms = timed();
        sum += ms;
        out.busyWorstMs = std::max(out.busyWorstMs, ms);
        ++frames;
      }
    }
    out.busyFrameMs = sum / frames;
  }
  Application::Shutdown(scene);
  return out;
}

void Album(benchmark::State& state, bool cached) {
  SdlPlatform platform;
  if (!bench::OpenHeadless(platform)) {
    state.SkipWithError("no headless renderer");
    return;
  }
  fs::path root = fs::temp_directory_path() / ("zestora-album-bench-" + std::to_string(::getpid()));
  fs::remove_all(root);
  DataFolder::SetOverride((root / "data").string());
  CacheFolder::SetOverride((root / "cache").string());
  PreferenceStore::Reload();
  PreferenceStore::Instance().SetInt(GameManager::ADS_ENABLED, 1);
  FillAlbum(GallerySave::AlbumFolder(CaptureGalleryScreenshot::ALBUM));
  if (cached) RunAlbum(platform, true);  // makes the thumbnails of the pages visited below

  AlbumRun run;
  for (auto _ : state) {
    if (!cached) fs::remove_all(root / "cache");
    run = RunAlbum(platform, !cached);
  }
  state.counters["menu_frame_ms"] = run.menuFrameMs;
  state.counters["open_frame_ms"] = run.openFrameMs;
  state.counters["open_ratio"] = run.openFrameMs / run.menuFrameMs;
  state.counters["first_page_ms"] = run.firstPageMs;
  if (!cached) {
    state.counters["busy_frame_ms"] = run.busyFrameMs;
    state.counters["busy_worst_ms"] = run.busyWorstMs;
    state.counters["busy_ratio"] = run.busyFrameMs / run.menuFrameMs;
  }
  platform.Shutdown();
  ProcessState::Reset();  // the next benchmark starts as a fresh process would
  fs::remove_all(root);
}

void BM_AlbumOf2000Photos_Cached(benchmark::State& state) { Album(state, true); }
void BM_AlbumOf2000Photos_NotCached(benchmark::State& state) { Album(state, false); }
}  // namespace

BENCHMARK(BM_AlbumOf2000Photos_Cached)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AlbumOf2000Photos_NotCached)->Unit(benchmark::kMillisecond)->Iterations(3);
