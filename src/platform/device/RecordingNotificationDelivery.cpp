/*
 * Logs the title and answers Unavailable, never Delivered, so the caller keeps the notification
 * pending.
 */
#include "platform/device/RecordingNotificationDelivery.h"

#include "platform/engine/Log.h"

NotificationDelivery::Outcome RecordingNotificationDelivery::Deliver(const ScheduledNotification& notification) {
  Log::Info("Notification (recorded, not shown): " + notification.title);
  return Outcome::Unavailable;
}
