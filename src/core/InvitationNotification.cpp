/*
 * Supplies the candidate texts for the invitation, the generator for drawing one, and the
 * filled-in notification itself. Picking and scheduling are left to the caller, which passes the
 * chosen message and the current time to Make.
 */
#include "core/InvitationNotification.h"

#include <algorithm>
#include <cmath>

#include "core/NotificationSettings.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Translation.h"

std::vector<std::string> InvitationNotification::Messages() {
  return {Tr("Play Zestora to show your creativity"), Tr("New categories waiting just for you, play Play Zestora now!"),
          Tr("Select from range of colors. Play Play Zestora now!")};
}

namespace {
// Seeded afresh for every run; a test may seed it for a known order.
struct MessageDraw {
  std::mt19937 generator{std::random_device{}()};
};
}  // namespace

std::mt19937& InvitationNotification::Random() { return ProcessState::Get<MessageDraw>().generator; }

ScheduledNotification InvitationNotification::Make(const std::string& message, int64_t nowMs) {
  // Clamping comes before the cast, so the rounded result always fits a byte; 0.6 becomes 153.
  auto channel = [](float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
  ScheduledNotification n;
  // The delay is in seconds and the due time in milliseconds: 28,800 * 1000 lands 28,800,000 ms
  // after nowMs.
  n.dueTimeMs = nowMs + DELAY_SECONDS * 1000;
  n.title = Tr(TITLE);
  n.message = message;
  n.ticker = message;
  n.largeIcon = NotificationSettings::LARGE_ICON;
  n.smallIcon = NotificationSettings::SMALL_ICON;  // the bell
  n.color = NotificationSettings::ToRgb(
      {channel(SMALL_ICON_COLOR.r), channel(SMALL_ICON_COLOR.g), channel(SMALL_ICON_COLOR.b), channel(SMALL_ICON_COLOR.a)});
  n.sound = n.vibrate = n.lights = true;
  n.executeMode = static_cast<int32_t>(NotificationSettings::NotificationExecuteMode::Inexact);
  n.activity = NotificationSettings::mainActivityClassName;
  return n;
}
