#include "platform/device/NotificationClock.h"

#include <chrono>

namespace {
std::function<int64_t()> clockOverride;
}

int64_t NotificationClock::NowMs() {
  if (clockOverride) return clockOverride();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void NotificationClock::Set(std::function<int64_t()> clock) { clockOverride = std::move(clock); }
