#pragma once
// One notification the desktop service keeps until it is due: what to show and when.
#include <cstdint>
#include <string>

struct ScheduledNotification {
  int32_t id = 0;
  int64_t dueTimeMs = 0;         // wall clock, milliseconds since the Unix epoch
  int64_t repeatIntervalMs = 0;  // 0: shown once
  std::string title;
  std::string message;
  std::string ticker;
  std::string largeIcon;  // picture name under assets/UI ("app_icon")
  std::string smallIcon;
  int32_t color = 0xFFFFFF;  // 0xRRGGBB
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  int32_t executeMode = 0;
  std::string activity;  // the host that scheduled it; kept as given

  bool operator==(const ScheduledNotification&) const = default;
};
