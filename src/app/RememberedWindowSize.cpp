/*
 * Carries the window's size from one run to the next in a single preference: Keep writes it, and
 * Apply checks it with the size flag's own parser before using it.
 */
#include "app/RememberedWindowSize.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"

namespace RememberedWindowSize {
AppOptions Apply(AppOptions options, const PreferenceStore& prefs) {
  if (options.sizeGiven || options.headless || !prefs.HasKey(kKey)) return options;
  // A number stored there gives the default, and the store's own warning says so.
  constexpr const char* kWarned = "\n";
  const std::string value = prefs.GetString(kKey, kWarned);
  if (value == kWarned) return options;
  // Parsed into a copy because SetValuedOption also sets sizeGiven, which must stay false for a
  // size that was only remembered.
  AppOptions remembered = options;
  if (auto why = SetValuedOption(remembered, "size", value)) {
    Log::Warning("The remembered window size is left out: " + *why);
    return options;
  }
  options.width = remembered.width;
  options.height = remembered.height;
  return options;
}

bool Keep(PreferenceStore& prefs, int width, int height, bool fullscreen, int openedWidth, int openedHeight) {
  if (fullscreen || width <= 0 || height <= 0) return false;
  // A window nobody resized leaves the stored wish alone, even if it opened smaller to fit its
  // monitor.
  if (width == openedWidth && height == openedHeight) return false;
  const std::string value = std::to_string(width) + "x" + std::to_string(height);
  if (prefs.HasKey(kKey) && prefs.GetString(kKey) == value) return false;
  prefs.SetString(kKey, value);
  return true;
}
}  // namespace RememberedWindowSize
