#pragma once
// Shows nothing: logs each notification it is handed, and answers that there is no
// notification service, so the notification stays pending for a run that has one. The
// service starts with it; only the windowed app installs the desktop's.
#include "platform/device/NotificationDelivery.h"

class RecordingNotificationDelivery : public NotificationDelivery {
 public:
  Outcome Deliver(const ScheduledNotification& notification) override;
};
