/*
 * Keeps a framed window within the desktop's usable area: one function picks a centred size and
 * place, the other tests a placement, borders included.
 */
#include "platform/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

WindowPlacement FitWindow(int wantedW, int wantedH, DesktopArea usable, FrameBorders borders, int minimumW,
                          int minimumH) {
  WindowPlacement placed;
  wantedW = std::max(1, wantedW);
  wantedH = std::max(1, wantedH);
  int roomW = std::max(1, usable.w - borders.left - borders.right);
  int roomH = std::max(1, usable.h - borders.top - borders.bottom);
  // One factor for both sides keeps the shape, and 1.0 stops enlarging: 1280x720 in a 1024x768
  // room gives 0.8, so 1024x576.
  double scale = std::min({1.0, double(roomW) / wantedW, double(roomH) / wantedH});
  placed.w = static_cast<int>(std::floor(wantedW * scale));
  placed.h = static_cast<int>(std::floor(wantedH * scale));
  // A tiny screen still gets a window a finger can use, as far as the screen holds it.
  placed.w = std::clamp(placed.w, std::min(minimumW, roomW), roomW);
  // The minimum is capped by the room because std::clamp needs its low bound no greater than its
  // high.
  placed.h = std::clamp(placed.h, std::min(minimumH, roomH), roomH);
  placed.shrunk = placed.w < wantedW || placed.h < wantedH;
  placed.x = usable.x + borders.left + (roomW - placed.w) / 2;
  placed.y = usable.y + borders.top + (roomH - placed.h) / 2;
  return placed;
}

bool LiesInside(const WindowPlacement& window, FrameBorders borders, DesktopArea usable) {
  // Edges that just touch count as inside.
  return window.x - borders.left >= usable.x && window.y - borders.top >= usable.y &&
         window.x + window.w + borders.right <= usable.x + usable.w &&
         window.y + window.h + borders.bottom <= usable.y + usable.h;
}
