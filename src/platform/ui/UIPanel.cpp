/*
 * Works out a panel's clip window in pixels and in world units, and scrolls content by moving the
 * panel's object while its window counter-moves.
 */
#include "platform/ui/UIPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIWidget.h"

Vector2 UIPanel::GetViewSize() const {
  if (!Clips()) return {float(Screen::Width()), float(Screen::Height())};
  float sx = 1, sy = 1;
  if (GameObject* o = gameObject()) {
    Affine2D m = o->LocalToWorld();
    sx = m.ScaleX();
    sy = m.ScaleY();
  }
  float ppu = Screen::PixelsPerUnit();
  return {clipSize.x * sx * ppu, clipSize.y * sy * ppu};
}

Rect UIPanel::WorldClipRect() const {
  Rect local{clipCenter.x - clipSize.x * 0.5f, clipCenter.y - clipSize.y * 0.5f, clipSize.x, clipSize.y};
  GameObject* o = gameObject();
  return o ? TransformBounds(o->LocalToWorld(), local) : local;
}

void UIPanel::MoveContentTo(Vector3 localPosition) {
  GameObject* o = gameObject();
  if (!o) return;
  Vector3 delta = localPosition - o->localPosition;
  o->localPosition = localPosition;
  // The clip centre lives in this object's own frame: undo its rotation and scale.
  Affine2D own = o->LocalMatrix();
  // Only a displacement is converted, so the object's own translation must be dropped. With no
  // rotation and a scale of 2, moving by 10 in the parent's space shifts the clip centre by -5,
  // which scaled back is -10 and cancels the move.
  own.tx = own.ty = own.tz = 0;
  Vector3 local = own.Inverse().Apply(delta);
  clipCenter = clipCenter - Vector2{local.x, local.y};
  o->OwnerScene().PlacesChanged();  // buttons scrolled into or out of the clip window
}

void UIPanel::VisitHandles(HandleVisitor&) {}
