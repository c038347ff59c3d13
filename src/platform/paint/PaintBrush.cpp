#include "platform/paint/PaintBrush.h"

#include <algorithm>
#include <cmath>

namespace {
float ShapeAlpha(const Texture& shape, float u, float v) {
  // Bilinear, so a small brush picture stamps a smooth edge at any size.
  float fx = u * shape.Width() - 0.5f, fy = v * shape.Height() - 0.5f;
  int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto a = [&](int x, int y) { return shape.GetPixel(x, y).a / 255.0f; };
  float top = a(x0, y0) * (1 - tx) + a(x0 + 1, y0) * tx;
  float bottom = a(x0, y0 + 1) * (1 - tx) + a(x0 + 1, y0 + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

// A disc with a scalloped rim: the row of tooth marks a bite leaves.
float ProceduralBite(float u, float v) {
  float dx = u - 0.5f, dy = v - 0.5f;
  float r = std::sqrt(dx * dx + dy * dy);
  float angle = std::atan2(dy, dx);
  float rim = 0.40f + 0.06f * std::fabs(std::cos(angle * 6.0f));
  float edge = 2.0f / 96.0f;  // a soft pixel-wide border at the picture's own scale
  return std::clamp((rim - r) / edge + 0.5f, 0.0f, 1.0f);
}
}  // namespace

float PaintBrush::Coverage(float u, float v) const {
  if (u < 0 || v < 0 || u > 1 || v > 1) return 0;
  return shape && shape->Width() > 0 ? ShapeAlpha(*shape, u, v) : ProceduralBite(u, v);
}

bool PaintBrush::Stamp(Texture& canvas, Vector2 center, float sizePixels) const {
  if (sizePixels <= 0) return false;
  const float half = sizePixels * 0.5f;
  int x0 = std::max(0, int(std::floor(center.x - half))), x1 = std::min(canvas.Width(), int(std::ceil(center.x + half)));
  int y0 = std::max(0, int(std::floor(center.y - half))), y1 = std::min(canvas.Height(), int(std::ceil(center.y + half)));
  if (x0 >= x1 || y0 >= y1) return false;
  const int bpp = canvas.BytesPerPixel();
  const bool hasAlpha = canvas.Format() == TextureFormat::RGBA32;
  for (int y = y0; y < y1; ++y) {
    uint8_t* row = canvas.Data() + static_cast<size_t>(canvas.Height() - 1 - y) * canvas.Stride();
    float v = (y + 0.5f - (center.y - half)) / sizePixels;
    for (int x = x0; x < x1; ++x) {
      float c = Coverage((x + 0.5f - (center.x - half)) / sizePixels, v);
      if (c <= 0) continue;
      uint8_t* p = row + static_cast<size_t>(x) * bpp;
      if (mode == PaintMode::Erase) {
        // All or nothing: a half-clear rim over a copy of the same scene blends a shade
        // darker and would draw a ring around every bite.
        if (hasAlpha && c >= 0.5f) p[3] = 0;
        continue;
      }
      float k = c * color.a / 255.0f;
      p[0] = uint8_t(std::lround(p[0] + (color.r - p[0]) * k));
      p[1] = uint8_t(std::lround(p[1] + (color.g - p[1]) * k));
      p[2] = uint8_t(std::lround(p[2] + (color.b - p[2]) * k));
      if (hasAlpha) p[3] = uint8_t(std::lround(p[3] + (255 - p[3]) * k));
    }
  }
  return true;
}
