/*
 * Hit-tests a world point against an object's box, taken from its widget or from the component's
 * own centre and size.
 */
#include "platform/ui/BoxCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UIWidget.h"

Rect BoxCollider::LocalBox() const {
  GameObject* o = gameObject();
  if (autoSizeFromWidget && o)
    if (const UIWidget* w = o->GetComponent<UIWidget>()) return w->LocalRect();
  return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

bool BoxCollider::ContainsWorld(Vector2 p) const {
  GameObject* o = gameObject();
  if (!o) return false;
  Affine2D m = o->LocalToWorld();
  if (m.a * m.d - m.b * m.c == 0) return false;  // scaled to nothing: nothing to hit
  // Moving the point into local space lets a turned box be tested as an upright rectangle.
  Vector3 local = m.Inverse().Apply({p.x, p.y, 0});
  return LocalBox().Contains({local.x, local.y});
}

void BoxCollider::VisitHandles(HandleVisitor&) {}
