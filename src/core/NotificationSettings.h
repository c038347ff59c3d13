#pragma once
// What every notification the game schedules carries to the platform: the host activity, the
// icons, the execute modes and the bridge's colour form. The invitation needs them in the
// spine and the notification wrapper in services takes them over as its own.
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

class NotificationSettings {
 public:
  enum class NotificationExecuteMode : int32_t { Inexact = 0, Exact = 1, ExactAndAllowWhileIdle = 2 };

  /// The host activity's class, passed along with every scheduling call. A setting of the run,
  /// kept in the process state: a new run starts from the default.
  static std::string& mainActivityClassName;

  static constexpr const char* LARGE_ICON = "app_icon";
  static constexpr const char* SMALL_ICON = "notify_icon_small";

  /// 0xRRGGBB: the bridge takes no alpha.
  static int32_t ToRgb(Color32 color);
};
