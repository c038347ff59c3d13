/*
 * Runs a helper to its end by polling: each round checks for its exit, then the deadline, then
 * takes in output or sleeps briefly. SpawnProcess gives the helper its own process group, which
 * StopGroup relies on to signal it together with what it started. The open limit is only kept
 * here; Run obeys the limit its caller passes.
 */
#include "platform/linux/HelperProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "platform/linux/ChildProcess.h"
#include "platform/engine/ProcessState.h"

namespace {
struct HelperLimits {
  int openMs = HelperProcess::kOpenLimitMs;
};

// The negative pid addresses the whole group. After SIGTERM the helper has about 50 × 10 ms, half
// a second, to end before SIGKILL.
void StopGroup(pid_t pid) {
  kill(-pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
}  // namespace

namespace HelperProcess {
int OpenLimitMs() { return ProcessState::Get<HelperLimits>().openMs; }
void SetOpenLimitMs(int limitMs) { ProcessState::Get<HelperLimits>().openMs = limitMs; }

Result Run(const std::vector<std::string>& args, int limitMs, bool captureOutput) {
  Result result;
  const std::string name = args.empty() ? "the helper" : args[0];
  int out = -1;
  std::string error;
  pid_t pid = SpawnProcess(args, captureOutput ? &out : nullptr, &error);
  if (!pid) {
    result.why = "cannot start " + name + ": " + error;
    return result;
  }
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  int status = 0;
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (done < 0 || left.count() <= 0) {
      StopGroup(pid);
      if (out >= 0) close(out);
      // Rounds up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2.
      result.why = name + " did not answer within " + std::to_string((limitMs + 999) / 1000) + " s";
      return result;
    }
    if (out >= 0) {
      // Drain its output while waiting, so a chatty helper never blocks on a full pipe.
      pollfd p{out, POLLIN, 0};
      // Waits 10 ms at most, so the exit and the deadline are soon checked again.
      if (poll(&p, 1, int(std::min<long>(left.count(), 10))) > 0) {
        char chunk[4096];
        ssize_t got = read(out, chunk, sizeof chunk);
        // Once the cap is reached, output is still read but dropped, which keeps the pipe from
        // filling.
        if (got > 0 && result.output.size() < 65536) result.output.append(chunk, size_t(got));
        // The helper may close its stdout and run on; later rounds then sleep instead of polling.
        if (got <= 0) {
          close(out);
          out = -1;
        }
      }
    } else {
      usleep(5000);
    }
  }
  // What the helper wrote just before exiting can still be in the pipe.
  if (out >= 0) {
    char chunk[4096];
    ssize_t got;
    while ((got = read(out, chunk, sizeof chunk)) > 0 && result.output.size() < 65536) result.output.append(chunk, size_t(got));
    close(out);
  }
  result.done = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!result.done)
    result.why = name + " could not do it (exit status " +
                 std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
  return result;
}
}  // namespace HelperProcess
