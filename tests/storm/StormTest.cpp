#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>

#include "StormRun.h"

namespace {
// Runs `events` random events from `seed`, ending at the main menu. On a failure it prints
// the seed and writes a minimal replay script next to the working folder.
std::set<std::string> RunStorm(uint64_t seed, long events) {
  std::mt19937_64 random(seed);
  std::vector<StormEvent> played;
  std::string failure;
  std::set<std::string> visited;
  {
    StormRun run;
    for (long i = 0; i < events && failure.empty(); ++i) {
      played.push_back(run.Pick(random));
      if (!run.Play(played.back())) failure = run.Failure();
      if (failure.empty() && (i + 1) % 100000 == 0) std::cout << "storm seed " << seed << ": " << i + 1 << " events\n";
    }
    if (failure.empty() && !run.ReturnToMainMenu()) failure = "after the storm: " + run.Failure();
    visited = run.Visited();
  }
  if (failure.empty()) return visited;
  std::vector<StormEvent> minimal = StormRun::Minimise(played, 300);
  std::string replayed;
  StormRun::Replay(minimal, replayed);
  std::string replay = "storm-replay-" + std::to_string(seed) + ".txt";
  std::ofstream(replay) << StormRun::ReplayScript(minimal);
  ADD_FAILURE() << "storm seed " << seed << " failed after " << played.size() << " events: " << failure
                << "\nminimal replay (" << minimal.size() << " events, failing with: " << replayed << ") written to " << replay;
  return visited;
}

// A short storm on every run of the tests: two seeds whose walks reach the eating screen.
TEST(Storm, ShortRunsKeepEveryInvariant) {
  std::set<std::string> visited;
  for (uint64_t seed : {13u, 14u}) visited.merge(RunStorm(seed, 200));
  // The walk must get past the menus to mean anything.
  for (const char* screen : {"MainMenu", "BurgurMakingPanel", "AddOnPanel", "BurgurEatingPanel"})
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
