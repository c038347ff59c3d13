#pragma once
// A transient timer of the user's session manager (systemd-run --user) that runs notify-send
// at the due time, whether or not the game still runs. One unit name for all of them, so a
// newer invitation replaces the one armed before and the desktop never stacks them up.
#include <string>
#include <vector>

#include "platform/device/NotificationTimer.h"

class SystemdUserTimer : public NotificationTimer {
 public:
  static constexpr const char* kUnit = "zestora-invitation";

  bool Arm(const ScheduledNotification& notification, int64_t nowMs) override;

  /// The systemd-run argument list for `notification` (notify-send found on PATH as `notifier`).
  static std::vector<std::string> Arguments(const ScheduledNotification& notification, const std::string& notifier);
  /// The due time as systemd's calendar wants it: "2026-12-25 07:41:19 UTC".
  static std::string CalendarTime(int64_t dueTimeMs);
  /// How long a helper may take to answer before it counts as failed.
  static constexpr int kAnswerMs = 3000;
};
