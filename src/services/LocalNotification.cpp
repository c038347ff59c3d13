/*
 * Turns each request into one static call, by method name, on a platform bridge class. The short
 * send fills in defaults and passes on to the full one; the other methods pack their arguments and
 * give them to Call, which finds the bridge or logs a warning and sends nothing. Callers give
 * seconds, and the bridge gets them times 1000.
 */
#include "services/LocalNotification.h"

#include <vector>

#include "platform/device/DesktopNotificationBridge.h"
#include "platform/device/NotificationBridge.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {
struct BridgeClassName {
  std::string name = DesktopNotificationBridge::CLASS_NAME;
};
}  // namespace

// A reference to the string in the process state, not a copy: assigning to it changes the class
// the next Call looks up.
std::string& LocalNotification::fullClassName = ProcessState::Get<BridgeClassName>().name;

namespace {
void Call(const std::string& method, std::vector<BoxedValue> args) {
  NotificationBridge* bridge = NotificationBridge::FindClass(LocalNotification::fullClassName);
  if (!bridge) {
    Log::Warning("LocalNotification: no bridge class " + LocalNotification::fullClassName + "; " + method +
                 " not sent");
    return;
  }
  bridge->CallStatic(method, args);
}

int32_t Flag(bool on) { return on ? 1 : 0; }
}  // namespace

void LocalNotification::SendNotification(int32_t id, std::chrono::duration<double> delay, const std::string& title,
                                         const std::string& message) {
  // The cast drops the fraction: a delay of 2.9 seconds goes on as 2, and 0.5 as 0.
  SendNotification(id, static_cast<int64_t>(delay.count()), title, message, Color32{255, 255, 255, 255}, true, true,
                   true, NotificationExecuteMode::Inexact);
}

void LocalNotification::SendNotification(int32_t id, int64_t delay, const std::string& title,
                                         const std::string& message, Color32 bgColor, bool sound, bool vibrate,
                                         bool lights, NotificationExecuteMode executeMode) {
  // Arguments go by position, so their order must match the bridge method. A delay of 90 is sent
  // as 90000.
  Call("SetNotification", {id, delay * 1000, title, message, message, Flag(sound), Flag(vibrate), Flag(lights),
                           std::string(LARGE_ICON), std::string(SMALL_ICON), ToRgb(bgColor),
                           static_cast<int32_t>(executeMode), mainActivityClassName});
}

void LocalNotification::SendRepeatingNotification(int32_t id, int64_t delay, int64_t timeout, const std::string& title,
                                                  const std::string& message, Color32 bgColor, bool sound,
                                                  bool vibrate, bool lights) {
  // Laid out like the single send, but the interval follows the messages and no execute mode is
  // sent.
  Call("SetRepeatingNotification",
       {id, delay * 1000, title, message, message, timeout * 1000, Flag(sound), Flag(vibrate), Flag(lights),
        std::string(LARGE_ICON), std::string(SMALL_ICON), ToRgb(bgColor), mainActivityClassName});
}

void LocalNotification::CancelNotification(int32_t id) { Call("CancelNotification", {id}); }
