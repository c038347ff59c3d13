#pragma once
// Runs a desktop helper program (xdg-open, xdg-email, systemctl ...) to its end within a time
// limit. Only an exit status of 0 within the limit counts as done; a helper still running
// then is stopped with its whole process group (whatever it started goes with it), so what
// the game reports is what happened. Blocks: call it off the frame thread (HelperJob).
#include <string>
#include <vector>

namespace HelperProcess {
struct Result {
  bool done = false;
  std::string why;     // when not done: "xdg-email did not answer within 10 s", "... exit status 3"
  std::string output;  // its standard output, when asked for (at most 64 KiB)
};

/// The time a helper that opens something (a link, a mail, a folder) may take.
inline constexpr int kOpenLimitMs = 10000;

Result Run(const std::vector<std::string>& args, int limitMs, bool captureOutput = false);
/// The limit helpers that open something get (tests shorten it; the end of a run restores it).
int OpenLimitMs();
void SetOpenLimitMs(int limitMs);
}  // namespace HelperProcess
