/*
 * Turns an edge, an inset and optional heights into a world position for the current screen size,
 * and moves the object there. Apply records the object's first height, then asks PlaceFor, which
 * picks the tall or the ordinary rules and leaves the x to XFor.
 */
#include "platform/ui/ScreenEdgeAnchor.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

float ScreenEdgeAnchor::XFor(Side edge, float offset, float virtualWidth) const {
  const float half = virtualWidth * 0.5f;
  switch (edge) {
    case Side::Left: return -half + offset;
    case Side::Right: return half - offset;
    case Side::Middle: {
      float x = offset;
      // With half at 400, a rightClearance of 150 holds x to 250 at most. The left limit is
      // applied second, so it wins when the screen is too narrow for both.
      if (rightClearance > 0) x = std::min(x, half - rightClearance);
      if (leftClearance > 0) x = std::max(x, -half + leftClearance);
      return x;
    }
  }
  return offset;
}

Vector2 ScreenEdgeAnchor::PlaceFor(Vector2 units, Vector2 now) const {
  if (tall && units.y > Screen::kVirtualHeight + 0.5f) {
    // Returning the present position makes Apply see no change, so it leaves the transform alone.
    if (tallPlace.leftToGroup) return now;
    Vector2 place{XFor(tallPlace.side, tallPlace.inset, units.x), now.y};
    if (tallPlace.fromTop >= 0) place.y = units.y * 0.5f - tallPlace.fromTop;
    else if (tallPlace.fromBottom >= 0) place.y = -units.y * 0.5f + tallPlace.fromBottom;
    return place;
  }
  Vector2 place{XFor(side, inset, units.x), now.y};
  // Without a fromTop of its own, the object goes back to its recorded height, but only if the
  // tall rules could have changed that height.
  if (fromTop >= 0) place.y = Screen::kVirtualHeight * 0.5f - fromTop;
  else if (tall && recorded_ && (tallPlace.fromTop >= 0 || tallPlace.fromBottom >= 0)) place.y = builtY_;
  return place;
}

void ScreenEdgeAnchor::Apply() {
  GameObject* object = gameObject();
  if (!object) return;
  const Vector3 world = object->WorldPosition();
  // Must come before the first move, or builtY_ would hold an already adjusted height.
  if (!recorded_) {
    recorded_ = true;
    builtY_ = world.y;
  }
  const Vector2 wanted = PlaceFor({Screen::VirtualWidth(), Screen::VirtualHeight()}, {world.x, world.y});
  // Unchanged most frames: leave the transform alone then.
  if (std::fabs(wanted.x - world.x) > 1e-3f || std::fabs(wanted.y - world.y) > 1e-3f)
    object->SetWorldPosition({wanted.x, wanted.y, world.z});
}

void ScreenEdgeAnchor::VisitHandles(HandleVisitor&) {}
