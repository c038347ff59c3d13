#pragma once
// Which raster of a picture a widget draws. A picture that can be made at any size (an SVG)
// is made at the size the widget shows it, so the copy is plain: nothing is scaled per frame,
// and a partial redraw may cut it. While a scale tween changes that size (a pulse, a pop),
// or until it holds still for a few frames (a button's bounce), the raster it has is drawn scaled
// rather than a new one made every frame. Rasters of a size nobody holds are freed.
#include <cstdint>
#include <memory>

#include "platform/engine/Canvas.h"
#include "platform/ui/DrawnSizeCopy.h"

class GameObject;

class SizedRaster {
 public:
  /// What to draw for `picture` over `local` placed by `m` on `canvas`; `object` is the
  /// widget's, whose scale tweens (and its parents') mark a size that is moving.
  const Texture& Pick(const std::shared_ptr<Texture>& picture, const Affine2D& m, Rect local, Rect uv,
                      const Canvas& canvas, const GameObject* object);
  /// The raster made for this widget, if any (tests).
  const Texture* Held() const { return raster_.get(); }
  /// For a picture the game paints on: drawn scaled, it is drawn from a copy at the drawn
  /// size that follows each change in part (see DrawnSizeCopy).
  void FollowPaintAtDrawnSize() { followPaint_ = true; }
  const Texture* PaintedCopy() const { return painted_.Held(); }
  /// The rasters made for this widget keep their renderer copies while it holds them, so it
  /// can be switched off and on again (a shelf per category) without making them again. Set
  /// before the widget is first drawn: a copy already made keeps what it was made with.
  void KeepBackendCopies();
  /// Frames a new drawn size must hold still, after the first, before a raster is made for it.
  static constexpr int kSteadyFrames = 2;

 private:
  /// `width` × `height`: the drawn size rounded; `w`, `h` as drawn.
  void Decide(const std::shared_ptr<Texture>& picture, int width, int height, float w, float h,
              const GameObject* object);
  std::shared_ptr<Texture> raster_;
  uint64_t madeFrom_ = 0;  // the picture's Id: a new picture at the same address is another
  float lastWidth_ = 0, lastHeight_ = 0;  // the drawn size last frame, unrounded
  int64_t lastFrame_ = -1;
  int steady_ = 0;
  bool decided_ = false;
  bool followPaint_ = false;
  bool keepBackendCopies_ = false;
  DrawnSizeCopy painted_;
};
