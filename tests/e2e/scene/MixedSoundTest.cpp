// One game played in a window on SDL's dummy video driver with the real mixer writing to SDL's
// disk audio driver, so the test hears what a child hears: the menu tune alone first, then
// clicks, taps, the fanfare, bites and the yummy voice over it. Nothing may reach full scale,
// and the effects must stand well above the tune.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/RunZestora.h"

namespace {
constexpr int kRate = 44100;  // the mixer's output: 16-bit stereo
constexpr double kMarginDb = 10;

const char* kScript = R"(wait 2
tap Agree
wait 1.2
tap Play
wait 1
tap Patty1
wait 0.4
tap Bun
wait 0.8
tap 0.0
wait 0.8
tap Camera/BurgurMakingPanel/Next
wait 1.2
tap Camera/AddOnPanel/Controls/Next
wait 1.5
tap Camera/RateUsPopUp/PanelContainer/NotNow
wait 0.4
tap-at 0 -100
wait 0.4
tap-at -40 -120
wait 2.5
)";

// RMS in dBFS of each `window`-sample stretch of the left channel.
std::vector<double> WindowsDb(const std::vector<int16_t>& stereo, size_t from, size_t to, size_t window) {
  std::vector<double> out;
  for (size_t at = from; at + window <= to; at += window) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i) sum += double(stereo[2 * i]) * stereo[2 * i];
    double rms = std::sqrt(sum / double(window)) / 32768.0;
    out.push_back(rms > 0 ? 20 * std::log10(rms) : -200);
  }
  return out;
}

TEST(MixedSound, AScriptedGameNeverReachesFullScaleAndTheEffectsStandAboveTheTune) {
  ZestoraFolder folder;
  folder.environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=mix.raw";
  ZestoraRun run = folder.Run("--data-dir data --size 640x360 --script -", kScript);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::string raw = folder.Read("mix.raw");
  std::vector<int16_t> pcm(raw.size() / 2);
  std::memcpy(pcm.data(), raw.data(), pcm.size() * 2);
  size_t frames = pcm.size() / 2;
  ASSERT_GT(frames, size_t(kRate) * 10) << "the recording is shorter than the script";

  size_t fullScale = std::count_if(pcm.begin(), pcm.end(), [](int16_t v) { return v >= 32767 || v <= -32767; });
  EXPECT_EQ(fullScale, 0u);

  // The game's first frame starts the tune; the first tap comes two seconds later. The
  // recording may begin earlier (a slow start-up writes silence meanwhile).
  std::vector<double> all = WindowsDb(pcm, 0, frames, kRate / 20);
  size_t onset = 0;
  while (onset < all.size() && all[onset] < -60) ++onset;
  ASSERT_LT(onset, all.size()) << "nothing was heard";
  size_t start = onset * kRate / 20;
  // The tune alone: its 100 ms windows from 0.2 s to 1.6 s after it began.
  std::vector<double> tune = WindowsDb(pcm, start + kRate / 5, start + kRate * 8 / 5, kRate / 10);
  std::sort(tune.begin(), tune.end());
  double tuneDb = tune[tune.size() / 2];
  ASSERT_GT(tuneDb, -60) << "the tune is playing";
  // The effects: the loudest 100 ms windows of the game after that.
  std::vector<double> game = WindowsDb(pcm, start + kRate * 2, frames, kRate / 10);
  std::sort(game.begin(), game.end());
  double effectDb = game[game.size() * 95 / 100];
  RecordProperty("tuneDb", std::to_string(tuneDb));
  RecordProperty("effectDb", std::to_string(effectDb));
  EXPECT_GE(effectDb - tuneDb, kMarginDb) << "tune " << tuneDb << " dBFS, effects " << effectDb << " dBFS";
}
}  // namespace
