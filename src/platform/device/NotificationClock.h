#pragma once
// The wall clock notifications are timed by. The service and the desktop notifier both read
// it, so tests can move time for either without one including the other.
#include <cstdint>
#include <functional>

class NotificationClock {
 public:
  /// Milliseconds since the Unix epoch.
  static int64_t NowMs();
  /// Replaces the system clock (empty: back to it).
  static void Set(std::function<int64_t()> clock);
};
