#pragma once
// The values of the invitation to come back that every start schedules 8 hours ahead.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/device/ScheduledNotification.h"
#include "platform/engine/Math.h"
#include "platform/engine/Translation.h"

class InvitationNotification {
 public:
  static constexpr const char* TITLE = TrNoop("Play Zestora");
  static constexpr int64_t DELAY_SECONDS = 8 * 60 * 60;
  static constexpr Color SMALL_ICON_COLOR{0, 0.6f, 1, 1};

  /// The three texts, in their fixed order.
  static std::vector<std::string> Messages();
  /// The generator the message is picked with; seeded from the device once per process.
  static std::mt19937& Random();
  /// The invitation showing `message`, due DELAY_SECONDS after `nowMs`.
  static ScheduledNotification Make(const std::string& message, int64_t nowMs);
};
