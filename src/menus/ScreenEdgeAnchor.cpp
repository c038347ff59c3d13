/*
 * Recomputes the position from the current virtual width on every call, so a resized window is
 * followed.
 */
#include "menus/ScreenEdgeAnchor.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

void ScreenEdgeAnchor::Apply() {
  GameObject* object = gameObject();
  if (!object) return;
  const Vector3 world = object->WorldPosition();
  // World (0, 0) is the screen's centre: a virtual width of 1280 and inset.x of 70 give x = 570.
  object->SetWorldPosition(
      {Screen::VirtualWidth() * 0.5f - inset.x, Screen::kVirtualHeight * 0.5f - inset.y, world.z});
}
