#include "platform/device/NotificationTimer.h"

#include "platform/engine/ProcessState.h"

namespace {
// No timer: every notification stays with the game.
class NoTimer : public NotificationTimer {
 public:
  bool Arm(const ScheduledNotification&, int64_t) override { return false; }
};

struct InstalledTimer {
  std::unique_ptr<NotificationTimer> timer = std::make_unique<NoTimer>();
};
std::unique_ptr<NotificationTimer>& Installed() { return ProcessState::Get<InstalledTimer>().timer; }
}  // namespace

NotificationTimer& NotificationTimer::Current() { return *Installed(); }

void NotificationTimer::SetCurrent(std::unique_ptr<NotificationTimer> timer) {
  Installed() = timer ? std::move(timer) : std::make_unique<NoTimer>();
}
