#pragma once
// Drags the content of a clipped panel. Sits on the object carrying the UIPanel that moves
// (the content lives beneath it); drags on the children's colliders reach it through the
// input system. Moving the panel shifts its clip window back, so the window stays put.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerReceiver.h"

class UIPanel;

class UIScrollView : public Component, public PointerReceiver {
  DECLARE_COMPONENT(UIScrollView)
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted, Custom };

  Movement movement = Movement::Horizontal;
  /// Per-axis factor of a drag under Movement::Custom.
  Vector2 customMovement{1, 0};

  /// The UIPanel on the same object, or nullptr.
  UIPanel* panel() const;

  /// Moves the content by a world-space drag, along the allowed axes.
  void OnDrag(Vector2 deltaWorld) override;
  /// A new press stops a spring that is still carrying the content.
  void OnPress(bool isPressed) override;
};
