#pragma once
// Shows a notification at its due time even when the game is closed, with whatever the desktop
// offers for it. The game starts with none (tests and headless runs reach no desktop); the
// windowed app installs the session's timer where there is one.
#include <cstdint>
#include <memory>

#include "platform/device/ScheduledNotification.h"

class NotificationTimer {
 public:
  virtual ~NotificationTimer() = default;
  /// Arranges `notification` for its due time, beside every one armed before (each start's
  /// invitation comes at its own time). False when the desktop cannot: the game then keeps it
  /// and shows it at a later start. Called off the frame thread, one call at a time, as it may
  /// wait seconds for the desktop: it touches nothing of the game's.
  virtual bool Arm(const ScheduledNotification& notification, int64_t nowMs) = 0;
  /// Takes back every notification this game has armed; true when none is left armed. Called
  /// off the frame thread like Arm.
  virtual bool DisarmAll() = 0;

  static NotificationTimer& Current();
  /// The installed timer, shared with an arming that may outlive its replacement; nullptr
  /// when none is installed.
  static std::shared_ptr<NotificationTimer> Installed();
  /// Installs the timer (nullptr: back to none).
  static void SetCurrent(std::unique_ptr<NotificationTimer> timer);
};
