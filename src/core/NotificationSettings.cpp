#include "core/NotificationSettings.h"

std::string NotificationSettings::mainActivityClassName = "org.zestora.burgers.ZestoraActivity";

int32_t NotificationSettings::ToRgb(Color32 color) { return color.r * 65536 + color.g * 256 + color.b; }
