/*
 * Writes a line per finished frame to a file named by the environment. FrameBegins stores the
 * calling thread's CPU time and FrameEnded logs the difference, so both must be called on the same
 * thread.
 */
#include "platform/sdl/FrameCostLog.h"

#include <time.h>

#include <cstdlib>
#include <string>

#include "platform/engine/Log.h"

namespace {
int64_t Nanoseconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}
}  // namespace

std::unique_ptr<FrameCostLog> FrameCostLog::FromEnvironment() {
  const char* path = std::getenv("ZESTORA_FRAME_LOG");
  if (!path || !*path) return nullptr;
  // Mode "w" empties the log of an earlier run.
  std::FILE* file = std::fopen(path, "w");
  if (!file) {
    Log::Warning(std::string("Frame log not written: cannot open ") + path);
    return nullptr;
  }
  return std::unique_ptr<FrameCostLog>(new FrameCostLog(file));
}

FrameCostLog::~FrameCostLog() { std::fclose(file_); }

void FrameCostLog::FrameBegins() { began_ = Nanoseconds(CLOCK_THREAD_CPUTIME_ID); }

void FrameCostLog::FrameEnded(bool drawn) {
  const int64_t cpu = Nanoseconds(CLOCK_THREAD_CPUTIME_ID) - began_;
  // Divisions cut rather than round: 1999999 ns of CPU time is logged as 1999.
  std::fprintf(file_, "%lld %lld %d\n", static_cast<long long>(Nanoseconds(CLOCK_REALTIME) / 1000000),
               static_cast<long long>(cpu / 1000), drawn ? 1 : 0);
  std::fflush(file_);  // the benchmark reads it while the game runs
}
