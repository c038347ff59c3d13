#pragma once
// The game's identity and outside addresses, in one place.
namespace Settings {
/// The app's package identifier: the share file authority and the store link are built on it.
inline constexpr const char* GAME_BUNDLE_ID = "org.zestora.burgers";
}  // namespace Settings
