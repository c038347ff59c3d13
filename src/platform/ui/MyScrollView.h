#pragma once
// A paged list that moves by whole cells of its grid and shows each arrow only while some of
// the list lies beyond it.
#include "platform/ui/PagedScrollView.h"

class MyScrollView : public PagedScrollView {
  DECLARE_COMPONENT(MyScrollView)
 public:
  /// Which axis the arrows watch; only Horizontal and Vertical have an effect.
  enum class Movement : int32_t { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };

  ObjectRef previousArrow;
  ObjectRef nextArrow;
  Movement movement = Movement::Horizontal;
  Vector3 firstItemPosition;
  Vector3 lastItemPosition;
  Vector3 previousArrowPosition;
  Vector3 nextArrowPosition;

  /// Shows or hides the arrows for where the list stands now.
  void resetArrows();
  void LateUpdate() override { resetArrows(); }

 protected:
  Vector3 PageTarget(int scrolled) const override;
  void FinishStart() override;
};
