#pragma once
// A whole storm: a seeded walk of random events over fresh games, where a broken invariant
// ends that game only and the walk goes on in a fresh one, so one fault does not hide the next.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "StormRun.h"

struct StormFailure {
  long atEvent = 0;               // counted over the whole walk, from 1
  std::vector<StormEvent> game;   // the events of the failing game, from its start
  std::string failure;
  std::vector<StormEvent> minimal;  // a shorter list that still fails, replayed on a fresh game
  std::string minimalFailure;       // what the minimal list broke when replayed ("" if it did not)
  std::string replayFile;           // where the minimal list was written as a script
};

struct StormReport {
  std::vector<StormFailure> failures;
  std::set<std::string> visited;  // screens on top at some frame, over every game
};

/// The failures a walk reports before it stops.
constexpr int kMostStormFailures = 3;

/// Plays `events` random events from `seed` and ends at the main menu. Each failure is
/// minimised (with at most `minimiseReplays` replays) and written as storm-replay-SEED[-K].txt
/// in `replayFolder`; progress goes to standard output every 10,000 events.
StormReport WalkStorm(uint64_t seed, long events, const std::string& replayFolder = ".", int minimiseReplays = 300);
