/*
 * Resolves a full class name to the bridge that answers for it, from a table of plain pointers
 * kept in the process state. Registered entries are looked up first, so one under the desktop
 * bridge's own name stands in for it until removed.
 */
#include "platform/device/NotificationBridge.h"

#include <map>

#include "platform/device/DesktopNotificationBridge.h"
#include "platform/engine/ProcessState.h"

namespace {
struct RegisteredBridges {
  std::map<std::string, NotificationBridge*> classes;
};
std::map<std::string, NotificationBridge*>& Registered() { return ProcessState::Get<RegisteredBridges>().classes; }
}  // namespace

NotificationBridge* NotificationBridge::FindClass(const std::string& fullClassName) {
  auto& classes = Registered();
  if (auto it = classes.find(fullClassName); it != classes.end()) return it->second;
  // The desktop bridge is always there, as a phone's bridge class ships with the app.
  if (fullClassName == DesktopNotificationBridge::CLASS_NAME) return &DesktopNotificationBridge::Shared();
  return nullptr;
}

void NotificationBridge::RegisterClass(const std::string& fullClassName, NotificationBridge* bridge) {
  // The table only borrows the pointer, so the bridge must stay alive until it is removed with
  // nullptr.
  if (bridge)
    Registered()[fullClassName] = bridge;
  else
    Registered().erase(fullClassName);
}
