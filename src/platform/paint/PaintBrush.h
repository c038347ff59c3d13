#pragma once
// What a mark looks like: a shape (its alpha is the coverage), a size, a colour and a drawing
// mode. Erasing makes the picture transparent under the shape, so whatever is drawn beneath
// the surface shows through -- a bite out of the picture.
#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"
#include "platform/paint/BrushMask.h"

enum class PaintMode { Paint, Erase };

struct PaintBrush {
  /// Coverage picture (its alpha); without one the mark is a round bite of its own making.
  /// Erasing clears what the shape covers at least half; painting blends by coverage.
  std::shared_ptr<Texture> shape;
  /// Across, in world units.
  float size = 140;
  Color32 color{255, 255, 255, 255};
  PaintMode mode = PaintMode::Erase;

  /// Coverage 0..1 at (u, v) in the brush's square, 0..1 with v up.
  float Coverage(float u, float v) const;
  /// One mark centred on `center` (pixels of `canvas`, bottom-left origin), `sizePixels`
  /// across. Returns whether any pixel lay inside the canvas.
  bool Stamp(Texture& canvas, Vector2 center, float sizePixels) const;

 private:
  /// The shape's coverage grid, made again only when the shape or its pixels change.
  const BrushMask& Mask() const;
  mutable std::shared_ptr<const BrushMask> mask_;
  mutable uint64_t maskOf_ = 0, maskVersion_ = 0;  // the shape's Id and Version it was made from
};
