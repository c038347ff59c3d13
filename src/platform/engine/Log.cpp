/*
 * Writes each line to a process-wide sink and, if echo is on, to stderr. One mutex covers the sink
 * and the echo flag, so lines from several threads are stored and printed whole and in the same
 * order.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <mutex>

#include "platform/engine/ProcessState.h"

namespace {
// Not recursive: code that holds it must not call a Log method, or the thread would block on
// itself.
std::mutex logMutex;
// The lines of this run, for tests to read.
struct Sink {
  std::vector<LogLine> lines;
  void Reset() {
    std::lock_guard lock(logMutex);
    lines.clear();
  }
};
// Callers hold logMutex for as long as they use the returned reference.
std::vector<LogLine>& Kept() { return ProcessState::Get<Sink>().lines; }
// Where the process's own standard error goes: the process's choice, not a run's.
bool echo = true;
constexpr size_t kSinkLimit = 20000;  // a long session must not grow without bound

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(logMutex);
  std::vector<LogLine>& sink = Kept();
  // At 20000 lines the oldest 10000 go at once, so the costly shift of the rest happens rarely.
  if (sink.size() >= kSinkLimit) sink.erase(sink.begin(), sink.begin() + kSinkLimit / 2);
  sink.push_back({level, std::string(text)});
  // A string_view need not end in a null character, so the length is passed along.
  if (echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

std::vector<LogLine> Log::Lines() {
  std::lock_guard lock(logMutex);
  // The copy is made before the lock is released.
  return Kept();
}

void Log::Clear() {
  std::lock_guard lock(logMutex);
  Kept().clear();
}

int Log::Count(std::string_view part, LogLevel level) {
  std::lock_guard lock(logMutex);
  int n = 0;
  for (const auto& line : Kept())
    if (line.level == level && line.text.find(part) != std::string::npos) ++n;
  return n;
}

int Log::Count(std::string_view part) {
  std::lock_guard lock(logMutex);
  int n = 0;
  for (const auto& line : Kept())
    if (line.text.find(part) != std::string::npos) ++n;
  return n;
}

void Log::SetEcho(bool on) {
  std::lock_guard lock(logMutex);
  echo = on;
}
