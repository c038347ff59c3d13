#pragma once
// A paged list that moves up by whole cell heights; its buttons are always shown.
#include "platform/ui/PagedScrollView.h"

class MyScrollViewVertical : public PagedScrollView {
  DECLARE_COMPONENT(MyScrollViewVertical)
 public:
  /// Nothing to do: this list has no arrows to show or hide.
  void resetArrows() {}

 protected:
  Vector3 PageTarget(int scrolled) const override;
};
