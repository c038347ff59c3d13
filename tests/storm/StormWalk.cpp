/*
 * Storms run in two phases. WalkStorm plays one live game at a time, drawing every event from a
 * single generator, and collects the failures. Once the last game is destroyed, WriteReplays
 * shortens each failing list and saves it, since replays build games of their own.
 */
#include "StormWalk.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <random>

namespace {
void WriteReplays(uint64_t seed, const std::string& folder, int replays, std::vector<StormFailure>& failures) {
  for (size_t k = 0; k < failures.size(); ++k) {
    StormFailure& f = failures[k];
    f.minimal = StormRun::Minimise(f.game, replays);
    // Minimise returns only the list, so one more replay learns what it breaks, which may differ
    // from the first failure.
    StormRun::Replay(f.minimal, f.minimalFailure);
    // Seed 13 gives storm-replay-13.txt, then storm-replay-13-2.txt.
    f.replayFile = folder + "/storm-replay-" + std::to_string(seed) + (k ? "-" + std::to_string(k + 1) : "") + ".txt";
    std::ofstream(f.replayFile) << StormRun::ReplayScript(f.minimal);
  }
}
}  // namespace

StormReport WalkStorm(uint64_t seed, long events, const std::string& replayFolder, int minimiseReplays) {
  std::mt19937_64 random(seed);
  StormReport report;
  std::vector<StormEvent> played;
  auto run = std::make_unique<StormRun>();
  for (long i = 0; i < events && int(report.failures.size()) < kMostStormFailures; ++i) {
    played.push_back(run->Pick(random));
    if (!run->Play(played.back())) {
      report.failures.push_back({i + 1, std::move(played), run->Failure(), {}, {}, {}});
      std::cout << "storm seed " << seed << ": failure " << report.failures.size() << " at event " << i + 1 << ": "
                << report.failures.back().failure << "; the walk goes on in a fresh game" << std::endl;
      // Merge takes nodes out of its source, so it gets a copy of the const set.
      report.visited.merge(std::set<std::string>(run->Visited()));
      // A moved-from vector has unspecified contents.
      played.clear();
      run.reset();  // before the next: one game at a time in the process
      run = std::make_unique<StormRun>();
      continue;
    }
    if ((i + 1) % 10000 == 0) std::cout << "storm seed " << seed << ": " << i + 1 << " events" << std::endl;
  }
  // Skipped at the failure limit, so the report never exceeds it.
  if (int(report.failures.size()) < kMostStormFailures && !run->ReturnToMainMenu())
    report.failures.push_back({events, played, "after the storm: " + run->Failure(), {}, {}, {}});
  report.visited.merge(std::set<std::string>(run->Visited()));
  run.reset();
  WriteReplays(seed, replayFolder, minimiseReplays, report.failures);
  return report;
}
