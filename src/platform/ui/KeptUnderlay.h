#pragma once
// What lies under a widget that changes frame after frame (a pulsing button): the widgets
// drawn before it in its rectangle, kept as the canvas's pixels once, so its next frames put
// them back in one opaque copy instead of clearing and drawing each again (the backdrop, a
// popup's dim and card). The pixels are those the same widgets draw there, so a frame over
// them equals a whole redraw. They hold only while the same widget is the first to change frame
// after frame: a change to any widget under it makes that one the first (the pixels are let
// go); a rectangle that outgrows them takes them again, larger.
#include <cstdint>
#include <vector>

#include "platform/ui/FrameSignature.h"

class KeptUnderlay {
 public:
  using Items = std::vector<FrameSignature::Item>;
  /// The index of the first item that differs between two frames of the same items; -1 when
  /// they are not the same items or none differs.
  static int FirstChanged(const Items& before, const Items& after);

  /// Whether the kept pixels hold what the items before `firstChanged` draw over `box`: the
  /// same item changed first in the frame before, and the kept pixels reach over `box`.
  bool Covers(int firstChanged, const PixelBox& box) const;
  /// Whether pixels are worth keeping for a frame whose first changed item is `firstChanged`,
  /// covering `itemBox`: the same one changed first in the frame before, in place (a pulse, not
  /// a slide), with items under it.
  bool WorthKeeping(int firstChanged, const PixelBox& itemBox) const;
  /// The rectangle to keep around `box` inside a `width` × `height` frame: a little larger, so
  /// a growing pulse stays inside it, and holding the one kept before where that is near.
  PixelBox ToKeep(const PixelBox& box, int width, int height) const;
  /// The canvas kept `box` as the items before `firstChanged` drew it.
  void Kept(int firstChanged, const PixelBox& box);
  /// Nothing is kept (any more).
  void Forget() { kept_ = false; }
  /// A frame was drawn whose first changed item is `firstChanged` (-1: none known), covering
  /// `itemBox`.
  void FrameDrawn(int firstChanged, const PixelBox& itemBox = {}) {
    lastFirstChanged_ = firstChanged;
    lastItemBox_ = itemBox;
  }

 private:
  bool kept_ = false;
  PixelBox box_;
  int firstChanged_ = -1;
  int lastFirstChanged_ = -1;
  PixelBox lastItemBox_;
};
