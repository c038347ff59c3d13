#include "platform/ui/UIScrollView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIPanel.h"

UIPanel* UIScrollView::panel() const {
  GameObject* o = gameObject();
  return o ? o->GetComponent<UIPanel>() : nullptr;
}

void UIScrollView::OnPress(bool isPressed) {
  GameObject* o = gameObject();
  if (!isPressed || !o) return;
  if (auto* spring = o->GetComponent<SpringPanel>()) spring->SetEnabled(false);
}

void UIScrollView::OnDrag(Vector2 d) {
  GameObject* o = gameObject();
  if (!o || !IsActiveAndEnabled()) return;
  switch (movement) {
    case Movement::Horizontal: d.y = 0; break;
    case Movement::Vertical: d.x = 0; break;
    case Movement::Unrestricted: break;
    case Movement::Custom: d = {d.x * customMovement.x, d.y * customMovement.y}; break;
  }
  // The drag is in world units; the panel moves in its parent's space.
  Vector3 local{d.x, d.y, 0};
  if (GameObject* parent = o->ParentObject()) {
    Affine2D m = parent->LocalToWorld();
    m.tx = m.ty = m.tz = 0;
    local = m.Inverse().Apply(local);
  }
  Vector3 next = o->localPosition + Vector3{local.x, local.y, 0};
  if (UIPanel* p = panel())
    p->MoveContentTo(next);
  else
    o->localPosition = next;
}
