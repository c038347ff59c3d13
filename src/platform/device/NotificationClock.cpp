/*
 * Tells wall-clock time from a replaceable function kept in the process state, falling back to the
 * system clock while that function is empty.
 */
#include "platform/device/NotificationClock.h"

#include <chrono>

#include "platform/engine/ProcessState.h"

namespace {
struct ChosenNotificationClock {
  std::function<int64_t()> clock;
};
std::function<int64_t()>& Chosen() { return ProcessState::Get<ChosenNotificationClock>().clock; }
}  // namespace

int64_t NotificationClock::NowMs() {
  if (const auto& clock = Chosen()) return clock();
  using namespace std::chrono;
  // The cast cuts off the fraction, giving whole milliseconds.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void NotificationClock::Set(std::function<int64_t()> clock) { Chosen() = std::move(clock); }
