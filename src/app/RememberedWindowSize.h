#pragma once
// The window's size when the game last closed on a data folder, so a family's resize survives
// a restart. Kept in the preferences (prefs.json) as "WIDTHxHEIGHT". It is a wish like the size
// flag: the window still fits its monitor. A size from the flags or a settings file wins; a
// fullscreen window keeps no size.
#include "app/CommandLine.h"

class PreferenceStore;

namespace RememberedWindowSize {
inline constexpr const char* kKey = "WindowSize";

/// `options` with the remembered size as its wish, unless a size was given or the run is
/// headless; a bad remembered value is left out with one warning.
AppOptions Apply(AppOptions options, const PreferenceStore& prefs);
/// Remembers `width` × `height` (points) at closing when the window is not fullscreen and its
/// size is not the one it opened at; true when it set the value (the store's Save writes it).
bool Keep(PreferenceStore& prefs, int width, int height, bool fullscreen, int openedWidth, int openedHeight);
}  // namespace RememberedWindowSize
