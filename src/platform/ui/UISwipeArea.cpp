#include "platform/ui/UISwipeArea.h"

#include <cmath>

namespace {
void Call(const std::vector<Binding>& bindings) {
  for (const Binding& b : std::vector<Binding>(bindings)) b.Invoke();
}
}  // namespace

void UISwipeArea::OnPress(bool isPressed) {
  if (isPressed) {
    travel_ = {};
    swiped_ = false;
    return;
  }
  if (std::fabs(travel_.x) < minDistance || std::fabs(travel_.x) <= std::fabs(travel_.y)) return;
  swiped_ = true;
  Call(travel_.x < 0 ? onSwipeLeft : onSwipeRight);
}

void UISwipeArea::OnDrag(Vector2 deltaWorld) {
  travel_.x += deltaWorld.x;
  travel_.y += deltaWorld.y;
}

void UISwipeArea::OnClick() {
  // The release after a sweep is still over the collider; it was the swipe, not a tap.
  if (!swiped_) Call(onTap);
}

void UISwipeArea::VisitHandles(HandleVisitor& visit) { visit(onSwipeLeft, onSwipeRight, onTap); }
