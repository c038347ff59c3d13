#pragma once
// Shows notifications through the session's freedesktop notification service by starting
// notify-send with an argument list (posix_spawnp, never a shell; "--" ends the options, so
// no title or message can turn into one). It never waits: the child is polled on later checks.
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/device/NotificationDelivery.h"

class FreedesktopNotifier : public NotificationDelivery {
 public:
  explicit FreedesktopNotifier(std::string appName = "Zestora");
  ~FreedesktopNotifier() override;
  Outcome Deliver(const ScheduledNotification& notification) override;

  /// The argument list notify-send is started with (icons resolved under the asset folder).
  std::vector<std::string> Arguments(const ScheduledNotification& notification) const;

  /// The desktop entry the notification belongs to (its name and icon in the desktop's list).
  static constexpr const char* kDesktopEntry = "org.zestora.Zestora";
  /// Replaces an earlier invitation still on screen on servers that know the hint.
  static constexpr const char* kReplaceTag = "zestora-invitation";

  /// A child that has not answered by then counts as no service.
  static constexpr int64_t kAnswerTimeoutMs = 10000;

 private:
  struct Child {
    pid_t pid;
    int64_t startedMs;
  };
  std::string appName_;
  std::map<int32_t, Child> children_;  // by notification id
};
