#pragma once
// The program: opens the platform, builds the game (or the widget gallery), runs the frame
// loop or an automation script, and shuts down in order (preferences saved, then SDL, then
// everything the run put into the process state).
#include "app/CommandLine.h"

class ZestoraApp {
 public:
  /// The process exit code: 0 after a normal quit or a passing script, 1 on failure.
  static int Run(const AppOptions& options);
};
