#include "album/PhotoFit.h"

#include <algorithm>
#include <cmath>

namespace album {
Rect FitPhoto(Vector2 picture, Vector2 screen, const std::vector<Rect>& buttons, float border, float edgeMargin,
              Vector2 preferred) {
  const float halfW = screen.x * 0.5f - edgeMargin, halfH = screen.y * 0.5f - edgeMargin;
  if (picture.x <= 0 || picture.y <= 0 || halfW <= border || halfH <= border) return {preferred.x, preferred.y, 0, 0};
  // The free areas worth trying run between two horizontal lines: the screen's edges and the
  // buttons' top and bottom edges; each is as wide as the buttons beside it leave.
  std::vector<float> tops{halfH}, bottoms{-halfH};
  for (const Rect& b : buttons) {
    if (b.y > -halfH && b.y < halfH) tops.push_back(b.y);
    if (b.y + b.height > -halfH && b.y + b.height < halfH) bottoms.push_back(b.y + b.height);
  }
  float bestScale = 0, bestTop = 0, bestBottom = 0;
  for (float top : tops)
    for (float bottom : bottoms) {
      // The photo stays on the screen's centre line, between the arrows rather than under them.
      if (top - bottom <= 2 * border || preferred.y <= bottom || preferred.y >= top) continue;
      float half = halfW - std::abs(preferred.x);
      for (const Rect& b : buttons) {
        if (b.y >= top || b.y + b.height <= bottom) continue;  // above or beneath the area
        if (b.x < preferred.x && b.x + b.width > preferred.x) half = 0;  // in the middle of it
        else half = std::min(half, b.x >= preferred.x ? b.x - preferred.x : preferred.x - (b.x + b.width));
      }
      const float scale = std::min((2 * half - 2 * border) / picture.x, (top - bottom - 2 * border) / picture.y);
      if (scale > bestScale) {
        bestScale = scale;
        bestTop = top;
        bestBottom = bottom;
      }
    }
  if (bestScale <= 0) return {preferred.x, preferred.y, 0, 0};
  const Vector2 size = picture * bestScale;
  const float reach = size.y * 0.5f + border;
  const float y = std::clamp(preferred.y, bestBottom + reach, std::max(bestBottom + reach, bestTop - reach));
  return {preferred.x - size.x * 0.5f, y - size.y * 0.5f, size.x, size.y};
}
}  // namespace album
