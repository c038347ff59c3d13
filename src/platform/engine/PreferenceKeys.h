#pragma once
// The keys under which the game keeps its values in the preference store. The stored file
// holds these strings, so changing one loses what players have kept.
namespace PreferenceKeys {
/// int: consent to advertising given (not 0) or withdrawn (0).
inline constexpr const char* ADS_ENABLED = "ADS_ENABLED";
/// int: 1 once an eating screen has started or the ad manager went.
inline constexpr const char* FIRST_SESSION_PLAYED = "FirstSessionPlayed";
/// int: 1 once the player pressed Rate.
inline constexpr const char* IS_RATE_DONE = "isRateDone";
/// int: the running number of the last gallery photo.
inline constexpr const char* SCREENSHOT_NUMBER = "screenShotNumber";
}  // namespace PreferenceKeys
