#pragma once
// Schedules, repeats and cancels local notifications through the platform's notification
// bridge class, found by its name and called with boxed arguments.
#include <chrono>
#include <cstdint>
#include <string>

#include "core/NotificationSettings.h"
#include "platform/engine/Math.h"

// The execute modes, icons, host activity and colour form come from NotificationSettings.
class LocalNotification : public NotificationSettings {
 public:
  /// The bridge class's name; the desktop's own bridge unless set otherwise. A setting of the
  /// run, kept in the process state: a new run starts from the default.
  static std::string& fullClassName;

  /// White, with sound, vibration and lights, inexact; the delay's whole seconds are used.
  static void SendNotification(int32_t id, std::chrono::duration<double> delay, const std::string& title,
                               const std::string& message);
  /// `delay` in seconds.
  static void SendNotification(int32_t id, int64_t delay, const std::string& title, const std::string& message,
                               Color32 bgColor, bool sound = true, bool vibrate = true, bool lights = true,
                               NotificationExecuteMode executeMode = NotificationExecuteMode::Inexact);
  /// `delay` and the repeat interval `timeout` in seconds.
  static void SendRepeatingNotification(int32_t id, int64_t delay, int64_t timeout, const std::string& title,
                                        const std::string& message, Color32 bgColor, bool sound = true,
                                        bool vibrate = true, bool lights = true);
  static void CancelNotification(int32_t id);
};
