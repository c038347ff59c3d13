#include "platform/paint/PaintBrush.h"

#include <algorithm>
#include <cmath>

const BrushMask& PaintBrush::Mask() const {
  if (!shape || shape->Width() == 0) return *BrushMask::RoundBite();
  if (!mask_ || maskOf_ != shape->Id() || maskVersion_ != shape->Version()) {
    mask_ = BrushMask::FromShape(*shape);
    maskOf_ = shape->Id();
    maskVersion_ = shape->Version();
  }
  return *mask_;
}

float PaintBrush::Coverage(float u, float v) const {
  if (u < 0 || v < 0 || u > 1 || v > 1) return 0;
  return Mask().Sample(u, v);
}

bool PaintBrush::Stamp(Texture& canvas, Vector2 center, float sizePixels) const {
  if (sizePixels <= 0) return false;
  const float half = sizePixels * 0.5f;
  int x0 = std::max(0, int(std::floor(center.x - half))), x1 = std::min(canvas.Width(), int(std::ceil(center.x + half)));
  int y0 = std::max(0, int(std::floor(center.y - half))), y1 = std::min(canvas.Height(), int(std::ceil(center.y + half)));
  if (x0 >= x1 || y0 >= y1) return false;
  const BrushMask& mask = Mask();
  const int bpp = canvas.BytesPerPixel();
  const bool hasAlpha = canvas.Format() == TextureFormat::RGBA32;
  if (mode == PaintMode::Erase && !hasAlpha) return true;  // nothing to clear, the mark still landed
  const float left = center.x - half, bottom = center.y - half;
  for (int y = y0; y < y1; ++y) {
    float v = (y + 0.5f - bottom) / sizePixels;
    if (v < 0 || v > 1) continue;
    const BrushMask::Row maskRow = mask.RowAt(v);
    if (maskRow.first > maskRow.last) continue;
    // Pixels sampling only cells outside the row's coverage get none; a pixel's margin each
    // side keeps float rounding on the safe side.
    const float perCell = sizePixels / mask.Width();
    int from = std::max(x0, int(std::floor(left - 0.5f + perCell * (maskRow.first - 0.5f))) - 1);
    int to = std::min(x1, int(std::ceil(left - 0.5f + perCell * (maskRow.last + 1.5f))) + 1);
    uint8_t* row = canvas.Data() + static_cast<size_t>(canvas.Height() - 1 - y) * canvas.Stride();
    for (int x = from; x < to; ++x) {
      float u = (x + 0.5f - left) / sizePixels;
      if (u < 0 || u > 1) continue;
      uint8_t* p = row + static_cast<size_t>(x) * bpp;
      if (mode == PaintMode::Erase) {
        // All or nothing: a half-clear rim over a copy of the same scene blends a shade
        // darker and would draw a ring around every bite.
        if (p[3] != 0 && mask.Sample(maskRow, u) >= 0.5f) p[3] = 0;
        continue;
      }
      float c = mask.Sample(maskRow, u);
      if (c <= 0) continue;
      float k = c * color.a / 255.0f;
      p[0] = uint8_t(std::lround(p[0] + (color.r - p[0]) * k));
      p[1] = uint8_t(std::lround(p[1] + (color.g - p[1]) * k));
      p[2] = uint8_t(std::lround(p[2] + (color.b - p[2]) * k));
      if (hasAlpha) p[3] = uint8_t(std::lround(p[3] + (255 - p[3]) * k));
    }
  }
  return true;
}
