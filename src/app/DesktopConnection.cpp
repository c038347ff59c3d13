/*
 * Hands the engine the real Linux services for opening links, timing invitations and showing
 * notifications. Each holder takes ownership of its object through a unique_ptr. A headless run
 * returns before the first call, so it installs none of them.
 */
#include "app/DesktopConnection.h"

#include <memory>

#include "platform/device/DesktopLinkHandler.h"
#include "platform/device/DesktopServices.h"
#include "platform/linux/FreedesktopNotifier.h"
#include "platform/device/LinkHandler.h"
#include "platform/device/LocalNotificationService.h"
#include "platform/device/NotificationTimer.h"
#include "platform/linux/SystemdUserTimer.h"
#include "platform/linux/XdgDesktopServices.h"

namespace DesktopConnection {
void Connect(bool headless) {
  if (headless) return;
  DesktopServices::SetCurrent(std::make_unique<XdgDesktopServices>());
  LinkHandler::SetCurrent(std::make_unique<DesktopLinkHandler>());
  NotificationTimer::SetCurrent(std::make_unique<SystemdUserTimer>());
  LocalNotificationService::SetDelivery(std::make_unique<FreedesktopNotifier>());
}
}  // namespace DesktopConnection
