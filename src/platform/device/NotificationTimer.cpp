#include "platform/device/NotificationTimer.h"

#include "platform/engine/ProcessState.h"

namespace {
// No timer: every notification stays with the game.
class NoTimer : public NotificationTimer {
 public:
  bool Arm(const ScheduledNotification&, int64_t) override { return false; }
  bool DisarmAll() override { return true; }
};

struct InstalledTimer {
  std::shared_ptr<NotificationTimer> timer;
};
std::shared_ptr<NotificationTimer>& Slot() { return ProcessState::Get<InstalledTimer>().timer; }
}  // namespace

NotificationTimer& NotificationTimer::Current() {
  static NoTimer none;
  return Slot() ? *Slot() : none;
}

// Returns a shared owner, so an arming still holding it survives SetCurrent emptying the slot.
std::shared_ptr<NotificationTimer> NotificationTimer::Installed() { return Slot(); }

void NotificationTimer::SetCurrent(std::unique_ptr<NotificationTimer> timer) { Slot() = std::move(timer); }
