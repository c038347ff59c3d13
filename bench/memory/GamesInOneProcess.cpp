// Resident memory over many games in one process: plays whole games headless at 1280×720
// (consent once, then each game: a burger, the add-on screen, whatever card or popup comes
// up, three bites, a share, a photo, home) and prints the peak resident size (VmHWM) and the
// resident size now (VmRSS) after games 1, 10, 50 and 100, against the goal of 44 MB and
// against the floor: the process with the platform open and the scene built, before a game.
//   zestora_memory_bench [GAMES] [--screens] [--size WxH]
// --screens also prints both figures after each screen of the first and the last game;
// --size plays at another frame size (the goal is then only a yardstick).
// Each line also gives the renderer's copies, the large rasters remembered and the longest
// frame since the line before (a scene frame from input to the destruction flush: a screen
// change is one such frame).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/device/GallerySave.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/RasterMemory.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlTextureCache.h"
#include "platform/ui/BackdropsAhead.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "scene/GameScene.h"
#include "support/FrameFloor.h"
#include "support/PlayScripts.h"

namespace {
constexpr double kGoalMb = 44;

// The longest scene frame, input to flush, since the last Take.
class LongestFrame : public FrameSystem {
 public:
  void OnInput(Scene&) override { start_ = bench::Clock::now(); }
  void OnPresent(Scene&) override { longest_ = std::max(longest_, bench::Ms(bench::Clock::now() - start_)); }
  double Take() { return std::exchange(longest_, 0.0); }

 private:
  bench::Clock::time_point start_;
  double longest_ = 0;
};

// Kilobytes of a /proc/self/status line ("VmHWM:   1234 kB").
double StatusMb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key) + 1) / 1024.0;
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  int games = 100;
  bool screens = false;
  int width = 1280, height = 720;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--screens") == 0) {
      screens = true;
    } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 320 || height < 240) {
        std::fprintf(stderr, "--size takes WxH, at least 320x240\n");
        return 2;
      }
    } else {
      games = std::max(1, std::atoi(argv[i]));
    }
  }
  SdlPlatform platform;
  if (!bench::OpenHeadless(platform, width, height)) {
    std::fprintf(stderr, "no headless renderer\n");
    return 1;
  }
  auto folder = std::filesystem::temp_directory_path() / ("zestora-memory-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "data");
  DataFolder::SetOverride((folder / "data").string());
  GallerySave::SetPicturesOverride((folder / "pictures").string());
  PreferenceStore::Reload();
  int status = 0;
  {
    Scene scene;
    scene.AddSystem(std::make_unique<UIInputSystem>());
    auto* draw = new UIDrawSystem(&platform.FrameCanvas());
    draw->skipUnchangedFrames = true;  // as the game's loop draws
    scene.AddSystem(std::unique_ptr<FrameSystem>(draw));
    auto* frames = new LongestFrame;
    scene.AddSystem(std::unique_ptr<FrameSystem>(frames));
    BuildGameScene(scene);
    AutomationDriver driver(scene, platform, true);
    bench::RunScript(driver, "frames 2\n");
    MakeBackdropsAhead(scene, platform.FrameCanvas());  // as the game's loop after its first screen
    const double floorMb = StatusMb("VmRSS:");
    std::printf("%dx%d, floor (platform open, scene built): %.1f MB\n", width, height, floorMb);
    frames->Take();
    double longestOfAll = 0;
    auto report = [&](const std::string& what) {
      double peak = StatusMb("VmHWM:");
      const SdlTextureCache& copies = platform.BackendCanvas().Textures();
      double longest = frames->Take();
      longestOfAll = std::max(longestOfAll, longest);
      std::printf("%-24s peak %6.1f MB (%.2f of the goal, %.2fx the floor)  now %6.1f MB  renderer copies %d, %.1f MB"
                  " (kept %.1f MB)  remembered rasters %.2f MB  longest frame %.1f ms\n",
                  what.c_str(), peak, peak / kGoalMb, peak / floorMb, StatusMb("VmRSS:"), copies.LiveCopies(),
                  copies.LiveBytes() / 1048576.0, copies.KeptBytes() / 1048576.0,
                  RasterMemory::Get().Bytes() / 1048576.0, longest);
      std::fflush(stdout);
    };
    for (int game = 1; game <= games && status == 0; ++game) {
      bool detail = screens && (game == 1 || game == games);
      auto step = [&](const char* screen, bool passed) {
        if (!passed) status = 1;
        if (detail) report(std::string("  ") + screen);
        return passed;
      };
      (void)((game > 1 || step("menu", bench::RunScript(driver, bench::kAgree))) &&
          step("making", bench::RunScript(driver, bench::kMakeABurger)) &&
          step("add-on", bench::RunScript(driver, bench::kDressIt)) &&
          step("card or popup", bench::RunScript(driver, bench::kToTheTable)) &&
          step("eating", bench::ClearTheTable(driver, scene)) &&
          step("three bites", bench::RunScript(driver, "tap-at 0 10\nwait 0.2\ntap-at -60 -40\nwait 0.2\n"
                                                       "tap-at 60 -60\nwait 0.3\n")) &&
          step("share", bench::RunScript(driver, "tap ShareButton\nframes 3\ntap GrownUpGate/Close\n")) &&
          step("photo", bench::RunScript(driver, "tap CameraButton\nwait 1\n")) &&
          step("home", bench::RunScript(driver, "tap HomeButton\nwait 1.5\n")));
      if (game == 1 || game == 10 || game == 50 || game == 100 || game == games)
        report("after game " + std::to_string(game));
    }
    if (status == 0)
      std::printf("longest frame of all games: %.1f ms (%.2f of 33 ms)\n", longestOfAll, longestOfAll / 33);
  }
  if (status) std::fprintf(stderr, "a game's script failed (see above)\n");
  platform.Shutdown();
  std::filesystem::remove_all(folder);
  return status;
}
