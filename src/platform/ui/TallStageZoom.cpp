/*
 * Computes one scale and offset that fit a group's box into the free room of a tall screen, and
 * applies them to each member. FitFor makes the fit, Place maps a stage point through it, and
 * Apply records the built position and scale once, then derives each later layout from those.
 */
#include "platform/ui/TallStageZoom.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

bool TallZoom::Applies(Vector2 units) { return units.y > Screen::kVirtualHeight + 0.5f; }

TallZoom::Fit TallZoom::FitFor(Vector2 units) const {
  // The default Fit has scale 1 and no offset, so Place then returns its point unchanged.
  if (!Applies(units) || area.width <= 0 || area.height <= 0) return {};
  const Rect room{-units.x * 0.5f + sides, -units.y * 0.5f + bottom, units.x - 2 * sides, units.y - top - bottom};
  // A 400 by 300 area in a 720 by 1280 room gives min(1.8, 4.27), so 1.8. The lower bound of 1
  // means a group too large for the room spills out rather than shrinks.
  const float scale = std::clamp(std::min(room.width / area.width, room.height / area.height), 1.0f, maxZoom);
  const float spare = room.height - area.height * scale;
  Fit fit;
  fit.scale = scale;
  fit.offset.x = room.x + room.width * 0.5f - (area.x + area.width * 0.5f) * scale;
  // Puts the scaled area's lower edge on the room's floor, raised by the chosen share of the spare
  // height. Negative spare counts as 0, so an oversized group still stands on the floor.
  fit.offset.y = room.y + std::max(0.0f, spare) * align - area.y * scale;
  return fit;
}

Vector2 TallZoom::Place(Vector2 onStage, Vector2 units) const {
  const Fit fit = FitFor(units);
  return {fit.offset.x + onStage.x * fit.scale, fit.offset.y + onStage.y * fit.scale};
}

Vector2 TallStageZoom::PlaceFor(Vector2 units) const {
  const GameObject* object = gameObject();
  if (!object) return {};
  // The parents of a group's members are plain holders, unscaled.
  const Vector3 built = recorded_ ? builtPosition_ : object->localPosition;
  const GameObject* parent = object->ParentObject();
  const Vector3 parentAt = parent ? parent->WorldPosition() : Vector3{};
  // Adding the parent's position to the built local one gives a world position only because the
  // parents are unscaled.
  const Vector2 builtAt{parentAt.x + built.x, parentAt.y + built.y};
  if (!TallZoom::Applies(units)) return builtAt;
  return zoom.Place(hasStagePlace ? stagePlace : builtAt, units);
}

void TallStageZoom::Apply() {
  GameObject* object = gameObject();
  if (!object) return;
  // Recorded before anything is moved or scaled; taking these values later would compound the zoom
  // with each layout.
  if (!recorded_) {
    recorded_ = true;
    builtPosition_ = object->localPosition;
    builtScale_ = object->localScale;
  }
  const Vector2 units{Screen::VirtualWidth(), Screen::VirtualHeight()};
  const float scale = ScaleFor(units);
  const Vector2 at = PlaceFor(units);
  const Vector3 world = object->WorldPosition();
  if (std::fabs(at.x - world.x) > 1e-3f || std::fabs(at.y - world.y) > 1e-3f) object->SetWorldPosition({at.x, at.y, world.z});
  // One that only follows keeps its own scale (a pulse, an alarm's swing).
  if (grows) object->localScale = {builtScale_.x * scale, builtScale_.y * scale, builtScale_.z};
}

void TallStageZoom::VisitHandles(HandleVisitor&) {}
