/*
 * Builds coverage grids from a texture's alpha or from a formula. Either way the picture cells are
 * filled first and FindSpans runs last, because RowAt reads the spans it records.
 */
#include "platform/paint/BrushMask.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Texture.h"

namespace {
constexpr int kRoundBiteCells = 96;  // its rim's soft edge is two cells wide

// A disc with a scalloped rim: the row of tooth marks a bite leaves.
float RoundBiteAt(float u, float v) {
  float dx = u - 0.5f, dy = v - 0.5f;
  float r = std::sqrt(dx * dx + dy * dy);
  float angle = std::atan2(dy, dx);
  // The radius swings between 0.40 and 0.46, twelve scallops per turn, so the rim stays inside the
  // unit square.
  float rim = 0.40f + 0.06f * std::fabs(std::cos(angle * 6.0f));
  float edge = 2.0f / kRoundBiteCells;
  // Gives 0.5 on the rim, 1 from one cell inside it and 0 from one cell outside.
  return std::clamp((rim - r) / edge + 0.5f, 0.0f, 1.0f);
}
}  // namespace

BrushMask::BrushMask(int width, int height)
    : width_(width), height_(height), cells_(size_t(width + 2) * size_t(height + 2), 0.0f) {}

void BrushMask::FindSpans() {
  // An empty row holds width + 1 and -2, beyond any real column, so min and max ignore it here and
  // in RowAt.
  spans_.assign(size_t(height_ + 2), Span{width_ + 1, -2});
  for (int y = -1; y <= height_; ++y)
    for (int x = -1; x <= width_; ++x)
      if (cells_[size_t(y + 1) * size_t(width_ + 2) + size_t(x + 1)] > 0) {
        Span& span = spans_[size_t(y + 1)];
        span.first = std::min(span.first, x);
        span.last = std::max(span.last, x);
      }
}

std::shared_ptr<const BrushMask> BrushMask::FromShape(const Texture& shape) {
  std::shared_ptr<BrushMask> mask(new BrushMask(shape.Width(), shape.Height()));
  for (int y = 0; y < shape.Height(); ++y)
    for (int x = 0; x < shape.Width(); ++x) mask->Cell(x, y) = shape.GetPixel(x, y).a / 255.0f;
  mask->FindSpans();
  return mask;
}

std::shared_ptr<const BrushMask> BrushMask::RoundBite() {
  // Built on the first call and then kept: PaintBrush::Mask returns a reference that relies on
  // this static owner.
  static const std::shared_ptr<const BrushMask> bite = [] {
    std::shared_ptr<BrushMask> mask(new BrushMask(kRoundBiteCells, kRoundBiteCells));
    for (int y = 0; y < kRoundBiteCells; ++y)
      for (int x = 0; x < kRoundBiteCells; ++x)
        mask->Cell(x, y) = RoundBiteAt((x + 0.5f) / kRoundBiteCells, (y + 0.5f) / kRoundBiteCells);
    mask->FindSpans();
    return mask;
  }();
  return bite;
}
