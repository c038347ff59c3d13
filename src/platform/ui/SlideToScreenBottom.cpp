#include "platform/ui/SlideToScreenBottom.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/TweenPosition.h"

float SlideToScreenBottom::DropFor(float virtualHeight) {
  return std::max(0.0f, (virtualHeight - Screen::kVirtualHeight) * 0.5f);
}

void SlideToScreenBottom::Apply() {
  GameObject* object = gameObject();
  auto* slide = object ? object->GetComponent<TweenPosition>() : nullptr;
  if (!slide) return;
  const float drop = DropFor(Screen::VirtualHeight());
  const float by = drop - drop_;
  if (std::fabs(by) < 1e-3f) return;
  drop_ = drop;
  slide->from.y -= by;
  slide->to.y -= by;
  // A running slide takes its next step from the new ends; one at rest moves with them.
  if (!slide->Enabled()) object->localPosition.y -= by;
}

void SlideToScreenBottom::VisitHandles(HandleVisitor&) {}
