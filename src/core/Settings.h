#pragma once
// The game's identity, outside addresses and the scene names that two screens share, in one
// place. Add new settings here with a one-line "why".
#include <string>

namespace Settings {
/// The app's package identifier: the share file authority and the store link are built on it.
inline constexpr const char* GAME_BUNDLE_ID = "org.zestora.burgers";

/// Tag of the eating screen's paint camera; the rate popup switches it back on.
inline constexpr const char* PAINT_CAMERA_TAG = "PaintCamera";
/// Object name of the eating screen's paint surface; the rate popup switches its collider on.
inline constexpr const char* PAINT_SURFACE_NAME = "PaintSurface";
/// Web page of the game's store listing; the share message links to it with "?id=" + the bundle id.
inline constexpr const char* STORE_WEB_LINK = "https://zestora.org/store/apps/details";
/// The store app's link to the game's listing, opened by the rate popup's Rate button.
inline const std::string rateUsURL = std::string("market://details?id=") + GAME_BUNDLE_ID;
/// Where the feedback e-mail goes.
inline constexpr const char* FEEDBACK_MAILBOX = "feedback@zestora.org";
}  // namespace Settings
