#pragma once
// The desktop's notification bridge class: maps "SetNotification", "SetRepeatingNotification"
// and "CancelNotification" onto the local-notification service.
#include "platform/device/NotificationBridge.h"

class DesktopNotificationBridge : public NotificationBridge {
 public:
  static constexpr const char* CLASS_NAME = "org.zestora.burgers.notifications.DesktopNotificationBridge";

  void CallStatic(const std::string& method, const std::vector<BoxedValue>& args) override;
  /// The one desktop bridge, found by FindClass under CLASS_NAME.
  static DesktopNotificationBridge& Shared();
};
