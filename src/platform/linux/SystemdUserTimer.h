#pragma once
// A transient timer of the user's session manager (systemd-run --user) that runs notify-send
// at the due time, whether or not the game still runs. Each notification has a unit of its
// own, so an invitation armed at one start stays armed whatever a later start arms.
#include <string>
#include <vector>

#include "platform/device/NotificationTimer.h"

class SystemdUserTimer : public NotificationTimer {
 public:
  /// Every unit name starts so: "zestora-invitation-<due second>-<id>".
  static constexpr const char* kUnitPrefix = "zestora-invitation";

  bool Arm(const ScheduledNotification& notification, int64_t nowMs) override;
  /// Stops every armed "zestora-invitation*" timer with one systemctl call (a stopped
  /// transient unit is gone; none armed is fine).
  bool DisarmAll() override;

  /// The unit name of `notification`'s timer.
  static std::string Unit(const ScheduledNotification& notification);

  /// The systemd-run argument list for `notification` (notify-send found on PATH as `notifier`).
  static std::vector<std::string> Arguments(const ScheduledNotification& notification, const std::string& notifier);
  /// The due time as systemd's calendar wants it: "2026-12-25 07:41:19 UTC".
  static std::string CalendarTime(int64_t dueTimeMs);
  /// How long a helper may take to answer before it counts as failed.
  static constexpr int kAnswerMs = 3000;
};
