#pragma once
// Where the first window goes: inside the usable part of its monitor (less panels and docks),
// frame and all, keeping the shape asked for where it can. Pure arithmetic, so it is tested
// without a display.

/// A rectangle of the desktop, in points.
struct DesktopArea {
  int x = 0, y = 0, w = 0, h = 0;
};

/// What the window manager adds around the window (title bar, borders), in points.
struct FrameBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowPlacement {
  /// The window's inside (what the game draws on), top-left, in points.
  int x = 0, y = 0, w = 0, h = 0;
  /// The size asked for did not fit and was made smaller.
  bool shrunk = false;
};

/// The asked size, scaled down (same shape) until it and its frame fit the usable area, but
/// never below the minimum where the area holds the minimum; centred there.
WindowPlacement FitWindow(int wantedW, int wantedH, DesktopArea usable, FrameBorders borders, int minimumW,
                          int minimumH);

/// True when the window's inside at (x, y, w, h) and its frame lie wholly inside the area.
bool LiesInside(const WindowPlacement& window, FrameBorders borders, DesktopArea usable);
