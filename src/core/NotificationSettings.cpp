/*
 * Holds the activity name for the run and packs colours into one integer.
 */
#include "core/NotificationSettings.h"

#include "platform/engine/ProcessState.h"

namespace {
struct HostActivityName {
  std::string name = "org.zestora.burgers.ZestoraActivity";
};
}  // namespace

std::string& NotificationSettings::mainActivityClassName = ProcessState::Get<HostActivityName>().name;

// Bytes 0, 153, 255 pack to 39168 + 255 = 39423.
int32_t NotificationSettings::ToRgb(Color32 color) { return color.r * 65536 + color.g * 256 + color.b; }
