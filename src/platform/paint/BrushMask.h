#pragma once
// A brush's coverage made once, as a grid of values 0..1 with a clear one-cell border: a
// stamp samples it bilinearly for every pixel without a picture lookup or a bounds check per
// sample, and gets the same values the picture itself gives.
#include <algorithm>
#include <memory>
#include <vector>

class Texture;

class BrushMask {
 public:
  /// From the alpha of `shape` (its pixels are read once, here).
  static std::shared_ptr<const BrushMask> FromShape(const Texture& shape);
  /// The round bite with a scalloped rim, at the scale its soft edge is drawn for.
  static std::shared_ptr<const BrushMask> RoundBite();

  int Width() const { return width_; }

  // Callers keep u and v within 0..1 (the border cells cover the half cell beyond).
  /// One row of the grid at height v (0..1, up), for sampling along it.
  struct Row {
    const float* below;  // cells of the row at or below the sample
    const float* above;
    float ty;
    // Cells first..last (picture columns, -1..width) hold all the coverage of both rows;
    // first > last when they hold none.
    int first, last;
  };
  Row RowAt(float v) const {
    float fy = v * height_ - 0.5f;
    int y0 = FloorOf(fy);
    const float* below = cells_.data() + size_t(y0 + 1) * size_t(width_ + 2);
    const Span& b = spans_[size_t(y0 + 1)];
    const Span& a = spans_[size_t(y0 + 2)];
    return {below, below + (width_ + 2), fy - y0, std::min(b.first, a.first), std::max(b.last, a.last)};
  }
  /// Coverage at u (0..1) along `row`.
  float Sample(const Row& row, float u) const {
    float fx = u * width_ - 0.5f;
    int x0 = FloorOf(fx);
    float tx = fx - x0;
    const float* b = row.below + (x0 + 1);
    const float* a = row.above + (x0 + 1);
    float top = b[0] * (1 - tx) + b[1] * tx;
    float bottom = a[0] * (1 - tx) + a[1] * tx;
    return top * (1 - row.ty) + bottom * row.ty;
  }
  float Sample(float u, float v) const { return Sample(RowAt(v), u); }

 private:
  BrushMask(int width, int height);
  // std::floor for the small values here, inline: the library call cost more than the sample.
  static int FloorOf(float f) {
    int i = int(f);
    return f < float(i) ? i - 1 : i;
  }
  float& Cell(int x, int y) { return cells_[size_t(y + 1) * size_t(width_ + 2) + size_t(x + 1)]; }

  void FindSpans();

  struct Span {
    int first, last;
  };
  int width_, height_;
  std::vector<float> cells_;  // (width + 2) × (height + 2), row y + 1 holds picture row y
  std::vector<Span> spans_;   // per row of cells: the columns with coverage
};
