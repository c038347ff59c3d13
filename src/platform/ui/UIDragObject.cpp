#include "platform/ui/UIDragObject.h"

#include "platform/engine/GameObject.h"

void UIDragObject::OnDrag(Vector2 d) {
  if (!IsActiveAndEnabled()) return;
  GameObject* t = target.IsNull() ? gameObject() : target.Get();  // a gone target moves nothing
  if (!t) return;
  // A world delta becomes a local one through the parent's turn and scale only.
  Vector3 local{d.x, d.y, 0};
  if (GameObject* parent = t->ParentObject()) {
    Affine2D m = parent->LocalToWorld();
    m.tx = m.ty = m.tz = 0;
    local = m.Inverse().Apply(local);
  }
  t->localPosition = t->localPosition + Vector3{local.x, local.y, 0};
}

void UIDragObject::VisitHandles(HandleVisitor& visit) { visit(target); }
