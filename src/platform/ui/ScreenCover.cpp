/*
 * Works out one factor for both sides of a picture, so its shape is kept, and writes the resulting
 * size to the widget on the same object. Apply supplies the screen size and the object's world
 * position; the static ScaleFor holds the arithmetic.
 */
#include "platform/ui/ScreenCover.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/UIWidget.h"

float ScreenCover::ScaleFor(Vector2 designSize, Fit fit, Vector2 virtualSize, Vector2 offset) {
  if (designSize.x <= 0 || designSize.y <= 0) return 1;
  // An off-centre picture must reach the far edge too.
  const float wide = virtualSize.x + 2 * std::fabs(offset.x);
  // Stays 0 for Width, so the height then has no say in the maximum below.
  float high = 0;
  if (fit == Fit::Screen) high = virtualSize.y + 2 * std::fabs(offset.y);
  if (fit == Fit::Down) high = virtualSize.y * 0.5f + offset.y;
  // A centred 1600 by 720 picture on a 1600 by 1000 screen with Screen gets max(1, 1, 1.39), so it
  // grows to about 2222 by 1000.
  return std::max({1.0f, wide / designSize.x, high / designSize.y});
}

void ScreenCover::Apply() {
  GameObject* object = gameObject();
  UIWidget* widget = object ? object->GetComponent<UIWidget>() : nullptr;
  if (!widget) return;
  const Vector3 at = object->WorldPosition();
  const float scale = ScaleFor({Screen::VirtualWidth(), Screen::VirtualHeight()}, {at.x, at.y});
  const float width = designSize.x * scale, height = designSize.y * scale;
  if (std::fabs(widget->width - width) > 1e-3f || std::fabs(widget->height - height) > 1e-3f) {
    widget->width = width;
    widget->height = height;
  }
}

void ScreenCover::VisitHandles(HandleVisitor&) {}
