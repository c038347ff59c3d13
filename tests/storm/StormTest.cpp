#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include "StormWalk.h"
#include "building/BurgurMakingPanel.h"
#include "core/GameNavigationController.h"

namespace {
// Each failure of a walk becomes a test failure with its seed and its replay.
void ReportFailures(uint64_t seed, const StormReport& report) {
  for (const StormFailure& f : report.failures)
    ADD_FAILURE() << "storm seed " << seed << " failed at event " << f.atEvent << " (the " << f.game.size()
                  << "th of its game): " << f.failure << "\nminimal replay (" << f.minimal.size()
                  << " events, failing with: " << f.minimalFailure << ") written to " << f.replayFile;
}

// A short storm on every run of the tests: two seeds whose walks reach the eating screen.
TEST(Storm, ShortRunsKeepEveryInvariant) {
  std::set<std::string> visited;
  for (uint64_t seed : {13u, 14u}) {
    StormReport report = WalkStorm(seed, 200);
    ReportFailures(seed, report);
    visited.merge(report.visited);
  }
  // The walk must get past the menus to mean anything.
  for (const char* screen : {"MainMenu", "BurgurMakingPanel", "AddOnPanel", "BurgurEatingPanel", "PhotoAlbum"})
    EXPECT_TRUE(visited.count(screen)) << "the storms never reached " << screen;
}

// The long form, `make storm SEED=... EVENTS=...`; skipped unless asked for.
TEST(Storm, LongRun) {
  const char* seed = std::getenv("ZESTORA_STORM_SEED");
  const char* events = std::getenv("ZESTORA_STORM_EVENTS");
  if (!seed || !events) GTEST_SKIP() << "set ZESTORA_STORM_SEED and ZESTORA_STORM_EVENTS (make storm)";
  uint64_t seedNumber = std::strtoull(seed, nullptr, 10);
  StormReport report = WalkStorm(seedNumber, std::strtol(events, nullptr, 10));
  ReportFailures(seedNumber, report);
  std::string screens;
  for (const std::string& s : report.visited) screens += " " + s;
  std::cout << "screens reached:" << screens << "\n";
}

// A fault planted as an extra rule (a second layer on the making screen counts as broken):
// each failure ends its game only, the walk goes on in a fresh game and reports the next,
// up to its limit, and each replay written out breaks the same rule again.
TEST(Storm, AFailureEndsItsGameOnlyAndTheWalkGoesOnToTheNext) {
  StormRun::SetExtraRule([](const Scene&) -> std::string {
    GameNavigationController* nav = GameNavigationController::Instance();
    auto* making = nav ? dynamic_cast<BurgurMakingPanel*>(nav->LivePanel(GameState::BurgurMakingPanel)) : nullptr;
    return making && making->prefabCounter >= 2 ? "planted: two layers" : "";
  });
  struct Clear {
    ~Clear() { StormRun::SetExtraRule(nullptr); }
  } clear;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zestora-storm-replays-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  StormReport report = WalkStorm(13, 5000, folder.string(), 6);

  ASSERT_EQ(int(report.failures.size()), kMostStormFailures);
  long previous = 0, gamesSoFar = 0;
  for (const StormFailure& f : report.failures) {
    EXPECT_NE(f.failure.find("planted: two layers"), std::string::npos) << f.failure;
    // A fresh game for each: its events are only those since the previous failure.
    EXPECT_GT(f.atEvent, previous);
    gamesSoFar += long(f.game.size());
    EXPECT_EQ(gamesSoFar, f.atEvent);
    previous = f.atEvent;
    EXPECT_NE(f.minimalFailure.find("planted: two layers"), std::string::npos) << f.minimalFailure;
    EXPECT_LE(f.minimal.size(), f.game.size());
    std::ifstream replay(f.replayFile);
    std::stringstream text;
    text << replay.rdbuf();
    EXPECT_EQ(text.str(), StormRun::ReplayScript(f.minimal)) << f.replayFile;
  }
  EXPECT_NE(report.failures[0].replayFile, report.failures[1].replayFile);
  std::filesystem::remove_all(folder);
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
