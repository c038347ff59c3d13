#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <set>

#include "StormRun.h"

namespace {
// A walk that broke an invariant: the events of its game, from its start, and what broke.
struct StormFailure {
  std::vector<StormEvent> events;
  std::string failure;
  long atEvent = 0;
};

// The failures a long walk reports before it stops; after each, a fresh game takes the walk on.
constexpr int kMostFailuresReported = 3;

// Runs `events` random events from `seed`, ending at the main menu. A broken invariant ends
// that game only: the walk goes on in a fresh one, so one fault does not hide the next. Each
// failure prints the seed and writes a minimal replay script next to the working folder.
std::set<std::string> RunStorm(uint64_t seed, long events) {
  std::mt19937_64 random(seed);
  std::vector<StormFailure> failures;
  std::set<std::string> visited;
  std::vector<StormEvent> played;
  auto run = std::make_unique<StormRun>();
  for (long i = 0; i < events && int(failures.size()) < kMostFailuresReported; ++i) {
    played.push_back(run->Pick(random));
    if (!run->Play(played.back())) {
      failures.push_back({std::move(played), run->Failure(), i + 1});
      std::cout << "storm seed " << seed << ": failure " << failures.size() << " at event " << i + 1 << ": "
                << failures.back().failure << "; the walk goes on in a fresh game\n";
      visited.merge(std::set<std::string>(run->Visited()));
      played.clear();
      run.reset();  // before the next: one game at a time in the process
      run = std::make_unique<StormRun>();
      continue;
    }
    if ((i + 1) % 10000 == 0) std::cout << "storm seed " << seed << ": " << i + 1 << " events" << std::endl;
  }
  if (int(failures.size()) < kMostFailuresReported && !run->ReturnToMainMenu())
    failures.push_back({played, "after the storm: " + run->Failure(), events});
  visited.merge(std::set<std::string>(run->Visited()));
  run.reset();
  for (size_t k = 0; k < failures.size(); ++k) {
    const StormFailure& f = failures[k];
    std::vector<StormEvent> minimal = StormRun::Minimise(f.events, 300);
    std::string replayed;
    StormRun::Replay(minimal, replayed);
    std::string replay = "storm-replay-" + std::to_string(seed) + (k ? "-" + std::to_string(k + 1) : "") + ".txt";
    std::ofstream(replay) << StormRun::ReplayScript(minimal);
    ADD_FAILURE() << "storm seed " << seed << " failed at event " << f.atEvent << " (the " << f.events.size()
                  << "th of its game): " << f.failure << "\nminimal replay (" << minimal.size()
                  << " events, failing with: " << replayed << ") written to " << replay;
  }
  return visited;
}

// A short storm on every run of the tests: two seeds whose walks reach the eating screen.
TEST(Storm, ShortRunsKeepEveryInvariant) {
  std::set<std::string> visited;
  for (uint64_t seed : {13u, 14u}) visited.merge(RunStorm(seed, 200));
  // The walk must get past the menus to mean anything.
  for (const char* screen : {"MainMenu", "BurgurMakingPanel", "AddOnPanel", "BurgurEatingPanel", "PhotoAlbum"})
    EXPECT_TRUE(visited.count(screen)) << "the storms never reached " << screen;
}

// The long form, `make storm SEED=... EVENTS=...`; skipped unless asked for.
TEST(Storm, LongRun) {
  const char* seed = std::getenv("ZESTORA_STORM_SEED");
  const char* events = std::getenv("ZESTORA_STORM_EVENTS");
  if (!seed || !events) GTEST_SKIP() << "set ZESTORA_STORM_SEED and ZESTORA_STORM_EVENTS (make storm)";
  std::set<std::string> visited = RunStorm(std::strtoull(seed, nullptr, 10), std::strtol(events, nullptr, 10));
  std::string screens;
  for (const std::string& s : visited) screens += " " + s;
  std::cout << "screens reached:" << screens << "\n";
}

// Every kind of event is spelt as the automation lines that replay it.
TEST(Storm, AReplayScriptSpellsEveryEventAsScriptLines) {
  StormEvent tap{StormEvent::Kind::TapObject, "MainMenu/Play", {12.4f, -30.6f}, {}, 1};
  StormEvent drag{StormEvent::Kind::Drag, "", {0, 0}, {100, -50}, 6};
  StormEvent hold{StormEvent::Kind::PressRelease, "", {5, 5}, {}, 3};
  EXPECT_EQ(StormRun::ReplayScript({tap, drag, hold, {StormEvent::Kind::BackKey, "", {}, {}, 1}}),
            "# Replays a storm failure: zestora --headless --data-dir EMPTY_FOLDER --script THIS_FILE\nframes 2\n"
            "# MainMenu/Play\ntap-at 12 -31\ndrag 0 0 100 -50 6\npress 5 5\nframes 2\nrelease 5 5\nkey back\ndump\n");
}
}  // namespace
