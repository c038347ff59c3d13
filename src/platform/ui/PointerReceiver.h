#pragma once
// What a component hears from the pointer. Game components inherit it next to Component; the
// input system finds receivers on the pressed object with ComponentAs.
#include "platform/engine/Math.h"

class PointerReceiver {
 public:
  virtual ~PointerReceiver() = default;
  /// True when the pointer goes down on this object's collider, false when it comes up.
  virtual void OnPress(bool isPressed) { (void)isPressed; }
  /// Pointer went down and came up over the same collider.
  virtual void OnClick() {}
  /// The held pointer moved by `deltaWorld` (world units) since the last frame.
  virtual void OnDrag(Vector2 deltaWorld) { (void)deltaWorld; }
  /// A mouse came to rest over this object's collider (true) or left it (false).
  virtual void OnHover(bool isOver) { (void)isOver; }
};
