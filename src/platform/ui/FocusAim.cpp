/*
 * Keeps an aim point within an area and moves it by direction or onto one of a grid of spots. Area
 * gives the bounds to all of these, and placed_ tells Mark whether to return the stored point or
 * the area's middle, so Recentre need only clear that flag.
 */
#include "platform/ui/FocusAim.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIWidget.h"

Rect FocusAim::Area() const {
  // A set area wins; otherwise the collider's bounds are worked out at each call, so they follow
  // the object.
  if (area.width > 0 && area.height > 0) return area;
  GameObject* o = gameObject();
  if (!o) return {};
  if (const auto* collider = o->GetComponent<BoxCollider>()) return TransformBounds(o->LocalToWorld(), collider->LocalBox());
  return {};
}

Vector2 FocusAim::Mark() const {
  if (placed_) return mark_;
  Rect a = Area();
  return {a.x + a.width * 0.5f, a.y + a.height * 0.5f};
}

bool FocusAim::Move(Vector2 direction) {
  Rect a = Area();
  Vector2 from = Mark();
  Vector2 to{std::clamp(from.x + direction.x * stepUnits, a.x, a.x + a.width),
             std::clamp(from.y + direction.y * stepUnits, a.y, a.y + a.height)};
  // At the edge the clamp eats the step, and less than half a unit on both axes counts as no move.
  if (std::fabs(to.x - from.x) < 0.5f && std::fabs(to.y - from.y) < 0.5f) return false;
  mark_ = to;
  placed_ = true;
  return true;
}

std::vector<Vector2> FocusAim::Spots() const {
  Rect a = Area();
  std::vector<Vector2> spots;
  if (a.width <= 0 || a.height <= 0 || spotSpacing <= 0) return spots;
  // Spots spread evenly over the area, the outer ones half a spacing in from its edges.
  const int columns = std::max(1, int(std::ceil(a.width / spotSpacing)));
  // A height of 200 with spacing 90 gives 3 rows, centred 33, 100 and 167 below the top.
  const int rows = std::max(1, int(std::ceil(a.height / spotSpacing)));
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      spots.push_back({a.x + a.width * (column + 0.5f) / columns, a.y + a.height - a.height * (row + 0.5f) / rows});
  return spots;
}

bool FocusAim::GoToSpot(int index) {
  auto spots = Spots();
  if (index < 0 || index >= int(spots.size())) return false;
  mark_ = spots[size_t(index)];
  placed_ = true;
  return true;
}

void FocusAim::Recentre() { placed_ = false; }

void FocusAim::VisitHandles(HandleVisitor&) {}
