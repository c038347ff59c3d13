#include "platform/ui/ScreenEdgeAnchor.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

float ScreenEdgeAnchor::XFor(float virtualWidth) const {
  const float half = virtualWidth * 0.5f;
  switch (side) {
    case Side::Left: return -half + inset;
    case Side::Right: return half - inset;
    case Side::Middle: {
      float x = inset;
      if (rightClearance > 0) x = std::min(x, half - rightClearance);
      if (leftClearance > 0) x = std::max(x, -half + leftClearance);
      return x;
    }
  }
  return inset;
}

void ScreenEdgeAnchor::Apply() {
  GameObject* object = gameObject();
  if (!object) return;
  const Vector3 world = object->WorldPosition();
  Vector3 wanted{XFor(Screen::VirtualWidth()), world.y, world.z};
  if (fromTop >= 0) wanted.y = Screen::kVirtualHeight * 0.5f - fromTop;
  // Unchanged most frames: leave the transform alone then.
  if (std::fabs(wanted.x - world.x) > 1e-3f || std::fabs(wanted.y - world.y) > 1e-3f) object->SetWorldPosition(wanted);
}

void ScreenEdgeAnchor::VisitHandles(HandleVisitor&) {}
