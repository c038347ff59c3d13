// CPU per frame of the game's real screens, headless at 1280×720, against the floor (clear plus
// one full-screen opaque copy) measured in the same run. Each screen is reached by an
// automation script from a fresh data folder, then measured twice:
//   drawn:     every frame drawn, as before frames were skipped: median and p99 per frame;
//   as played: unchanged frames skipped and waits passed as the game's loop passes them (it
//              sleeps while nothing moves, a pulse runs at 30 frames a second): frames drawn
//              per second and milliseconds of CPU per second of play, also as a share of the
//              floor drawn 60 times a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/AutomationDriver.h"
#include "app/AutomationScript.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/ui/UIInputSystem.h"
#include "scene/GameScene.h"
#include "support/FrameFloor.h"
#include "support/FrameTimer.h"

namespace {
using bench::Clock;
using bench::FrameTimer;
using bench::Ms;

const std::string kMenu = "wait 1\ntap Agree\nwait 1.5\n";
const std::string kMaking = kMenu + "tap Play\nwait 1.5\n";
std::string SixteenLayers() {
  std::string s = kMaking;
  for (int i = 0; i < 16; ++i) s += "tap Patty1\nwait 0.2\n";
  return s + "wait 1\n";
}
const std::string kBurger =
    "tap Patty1\nwait 0.5\ntap Bun\nwait 1\n"
    "tap Camera/BurgurMakingPanel/BunGrid/Scroll/Grid/0.0\nwait 1\n"
    "tap Camera/BurgurMakingPanel/Next\nwait 1.5\n";
const std::string kAddOn = kMaking + kBurger;
// The first eating screen opens with the rate popup; the second game's brings the ad card.
const std::string kRatePopup = kAddOn + "tap Camera/AddOnPanel/Controls/Next\nwait 2\nexpect-top RateUsPopUp\n";
const std::string kEating = kRatePopup + "tap Camera/RateUsPopUp/PanelContainer/NotNow\nwait 1\n";
const std::string kAdCard =
    kEating + "tap ReplayButton\nwait 1.5\n" + kBurger + "tap Camera/AddOnPanel/Controls/Next\nwait 2\n";

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

bool RunScript(AutomationDriver& driver, const std::string& text) {
  std::istringstream in(text);
  return driver.Run(AutomationScript::Parse(in)) == 0;
}

void ScreenFrame(benchmark::State& state, const std::string& reach, const std::string& measure) {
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
  auto folder = std::filesystem::temp_directory_path() / "zestora-screen-bench";
  std::vector<double> drawn, played;
  int64_t framesDrawn = 0;
  double playedSeconds = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    DataFolder::SetOverride(folder.string());
    PreferenceStore::Reload();  // every run starts as a first start: consent asked
    Scene scene;
    auto* timer = new FrameTimer;
    scene.AddSystem(std::unique_ptr<FrameSystem>(timer));
    scene.AddSystem(std::make_unique<UIInputSystem>());
    auto* draw = new UIDrawSystem(&platform.FrameCanvas());
    scene.AddSystem(std::unique_ptr<FrameSystem>(draw));
    BuildGameScene(scene);
    AutomationDriver driver(scene, platform, true);
    if (!RunScript(driver, reach)) {
      state.SkipWithError("the screen could not be reached");
      break;
    }
    timer->Restart();
    if (!RunScript(driver, measure)) {
      state.SkipWithError("the measured script failed");
      break;
    }
    drawn.insert(drawn.end(), timer->samples.begin(), timer->samples.end());

    draw->skipUnchangedFrames = true;
    if (!RunScript(driver, "frames 2\n")) break;  // the first skipping frame draws
    driver.sleepLikeTheLoop = true;
    timer->Restart();
    int64_t before = draw->FramesDrawn();
    double start = scene.clock.unscaledTime;
    if (!RunScript(driver, measure)) break;
    framesDrawn += draw->FramesDrawn() - before;
    played.insert(played.end(), timer->samples.begin(), timer->samples.end());
    playedSeconds += scene.clock.unscaledTime - start;
  }
  std::filesystem::remove_all(folder);
  double median = bench::Quantile(drawn, 0.5), p99 = bench::Quantile(drawn, 0.99);
  double playedMs = 0;
  for (double ms : played) playedMs += ms;
  state.counters["floor_ms"] = floorMs;
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["ratio"] = median / floorMs;
  // The frames the loop runs as played, most of them drawn in part.
  state.counters["played_median_ms"] = bench::Quantile(played, 0.5);
  state.counters["played_p99_ms"] = bench::Quantile(played, 0.99);
  state.counters["drawn_per_s"] = playedSeconds > 0 ? double(framesDrawn) / playedSeconds : 0;
  state.counters["ms_per_s"] = playedSeconds > 0 ? playedMs / playedSeconds : 0;
  // Against the floor drawn 60 times a second: what a loop that always draws would cost.
  state.counters["per_s_ratio"] = playedSeconds > 0 ? playedMs / playedSeconds / (floorMs * 60) : 0;
  platform.Shutdown();
}

const std::string kStill = "wait 2\n";

void BM_ScreenConsent(benchmark::State& s) { ScreenFrame(s, "wait 1\nexpect-top GDPRConsentPopup\n", kStill); }
void BM_ScreenMenu(benchmark::State& s) { ScreenFrame(s, kMenu, kStill); }
void BM_ScreenMaking0(benchmark::State& s) { ScreenFrame(s, kMaking, kStill); }
void BM_ScreenMaking16(benchmark::State& s) { ScreenFrame(s, SixteenLayers(), kStill); }
void BM_ScreenMakingShelfSliding(benchmark::State& s) {
  ScreenFrame(s, SixteenLayers(), Repeat("tap CategoryStrip/Cheese\nwait 0.5\ntap CategoryStrip/Patty\nwait 0.5\n", 2));
}
void BM_ScreenAddOn(benchmark::State& s) { ScreenFrame(s, kAddOn, kStill); }
void BM_ScreenAdCard(benchmark::State& s) { ScreenFrame(s, kAdCard, kStill); }
void BM_ScreenRatePopup(benchmark::State& s) { ScreenFrame(s, kRatePopup, kStill); }
void BM_ScreenEatingBiting(benchmark::State& s) {
  ScreenFrame(s, kEating, Repeat("tap-at -30 -40\nwait 0.15\ntap-at 30 -20\nwait 0.15\n", 8));
}
}  // namespace

BENCHMARK(BM_ScreenConsent)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ScreenMenu)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ScreenMaking0)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ScreenMaking16)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ScreenMakingShelfSliding)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ScreenAddOn)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ScreenAdCard)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ScreenRatePopup)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ScreenEatingBiting)->Unit(benchmark::kMillisecond)->Iterations(2);
