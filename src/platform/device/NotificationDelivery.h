#pragma once
// Puts a due notification on the screen. The desktop one talks to the session's notification
// service; tests install a recording one, so they never show anything for real.
#include "platform/device/ScheduledNotification.h"

class NotificationDelivery {
 public:
  enum class Outcome {
    Delivered,    // shown: the service may forget it
    InProgress,   // started: ask again with the same notification on a later check
    Unavailable,  // no notification service: keep it for a later run
  };
  virtual ~NotificationDelivery() = default;
  virtual Outcome Deliver(const ScheduledNotification& notification) = 0;
};
