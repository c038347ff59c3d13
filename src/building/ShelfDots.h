#pragma once
// A row of dots under a paged shelf, one per item, the dots of the items in view lit. The
// last page ends with the last item, so it may show again items of the page before it: the
// dots show the window slid along one row, not a page that repeats by mistake.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class UISprite;

class ShelfDots : public Component {
  DECLARE_COMPONENT(ShelfDots)
 public:
  static constexpr float kLitAlpha = 1.0f;
  static constexpr float kUnlitAlpha = 0.35f;

  ObjectRef scroll;  // the object carrying the scroll view's clipping panel
  ObjectRef grid;    // the grid of items inside it
  std::vector<Ref<UISprite>> dots;  // one per item of the grid, in order

  void LateUpdate() override;
  /// Whether item `index` of the grid has its centre inside the clip window now.
  bool InView(int index) const;
};
