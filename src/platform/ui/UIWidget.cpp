/*
 * Places a widget's rect in the world and combines its alpha with that of the panels above it.
 * WorldBounds passes LocalRect through the object's matrix to TransformBounds.
 */
#include "platform/ui/UIWidget.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/UIPanel.h"

// A 100 x 40 widget with pivot 0.5, 0.5 starts at -50, -20.
Rect UIWidget::LocalRect() const { return {-pivot.x * width, -pivot.y * height, width, height}; }

Affine2D UIWidget::WorldMatrix() const {
  GameObject* o = gameObject();
  return o ? o->LocalToWorld() : Affine2D{};
}

Rect TransformBounds(const Affine2D& m, Rect r) {
  Vector3 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                        m.Apply({r.x + r.width, r.y + r.height})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  // Rotation can make any corner the outermost: a 100 x 100 rect turned by 45 degrees has bounds
  // about 141 wide.
  for (auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect UIWidget::WorldBounds() const { return TransformBounds(WorldMatrix(), LocalRect()); }

float UIWidget::FinalAlpha() const {
  float a = color.a;
  for (const GameObject* o = gameObject(); o; o = o->ParentObject())
    for (const UIPanel* p : o->GetComponents<UIPanel>()) a *= p->alpha;
  return a;
}
