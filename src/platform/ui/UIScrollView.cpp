#include "platform/ui/UIScrollView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

UIPanel* UIScrollView::panel() const {
  GameObject* o = gameObject();
  return o ? o->GetComponent<UIPanel>() : nullptr;
}

void UIScrollView::OnPress(bool isPressed) {
  GameObject* o = gameObject();
  if (!o) return;
  if (isPressed) {
    dragged_ = false;
    if (auto* spring = o->GetComponent<SpringPanel>()) spring->SetEnabled(false);
  } else if (dragged_) {
    dragged_ = false;
    if (restrictWithinPanel) RestrictWithinBounds();
  }
}

namespace {
void AddBounds(const GameObject* o, const Affine2D& toLocal, bool& any, Rect& out) {
  for (const ObjectRef& ref : o->Children()) {
    GameObject* c = ref.Get();
    if (!c || !c->ActiveSelf()) continue;
    for (const UIWidget* w : c->GetComponents<UIWidget>()) {
      if (!w->Enabled()) continue;
      Rect r = TransformBounds(toLocal * c->LocalToWorld(), w->LocalRect());
      if (!any) {
        out = r;
        any = true;
        continue;
      }
      float x0 = std::min(out.x, r.x), y0 = std::min(out.y, r.y);
      float x1 = std::max(out.x + out.width, r.x + r.width), y1 = std::max(out.y + out.height, r.y + r.height);
      out = {x0, y0, x1 - x0, y1 - y0};
    }
    AddBounds(c, toLocal, any, out);
  }
}

// How far content [cMin, cMax] must move to sit well in window [wMin, wMax]; content
// smaller than the window rests against `startAtMin` (left) or the far end (top).
float Correction(float cMin, float cMax, float wMin, float wMax, bool startAtMin) {
  if (cMax - cMin <= wMax - wMin) return startAtMin ? wMin - cMin : wMax - cMax;
  if (cMin > wMin) return wMin - cMin;
  if (cMax < wMax) return wMax - cMax;
  return 0;
}
}  // namespace

Rect UIScrollView::ContentBounds() const {
  GameObject* o = gameObject();
  Rect out;
  bool any = false;
  if (o) AddBounds(o, o->LocalToWorld().Inverse(), any, out);
  return out;
}

void UIScrollView::RestrictWithinBounds() {
  GameObject* o = gameObject();
  UIPanel* p = panel();
  if (!o || !p || !p->Clips()) return;
  Rect content = ContentBounds();
  if (content.width <= 0 && content.height <= 0) return;
  Rect window{p->clipCenter.x - p->clipSize.x * 0.5f, p->clipCenter.y - p->clipSize.y * 0.5f, p->clipSize.x,
              p->clipSize.y};
  bool alongX = movement != Movement::Vertical && !(movement == Movement::Custom && customMovement.x == 0);
  bool alongY = movement != Movement::Horizontal && !(movement == Movement::Custom && customMovement.y == 0);
  Vector3 shift;
  if (alongX) shift.x = Correction(content.x, content.x + content.width, window.x, window.x + window.width, true);
  if (alongY)
    shift.y = Correction(content.y, content.y + content.height, window.y, window.y + window.height, false);
  if (shift.x == 0 && shift.y == 0) return;
  // The shift is in this object's frame; its position lives in the parent's.
  Affine2D own = o->LocalMatrix();
  own.tx = own.ty = own.tz = 0;
  SpringPanel::Begin(o, o->localPosition + own.Apply(shift), springStrength);
}

void UIScrollView::OnDrag(Vector2 d) {
  GameObject* o = gameObject();
  if (!o || !IsActiveAndEnabled()) return;
  dragged_ = true;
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
