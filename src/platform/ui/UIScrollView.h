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
  /// After a drag, springs the content back so the window never shows empty space the
  /// content could fill (a short list rests against its start: left, or top).
  bool restrictWithinPanel = true;
  float springStrength = 13;

  /// The UIPanel on the same object, or nullptr.
  UIPanel* panel() const;

  /// Moves the content by a world-space drag, along the allowed axes.
  void OnDrag(Vector2 deltaWorld) override;
  /// A new press stops a spring that is still carrying the content; the release after a
  /// drag brings content back within the window.
  void OnPress(bool isPressed) override;
  /// Bounds of the widgets beneath this object, in this object's local space.
  Rect ContentBounds() const;
  /// Starts the spring that puts the content back within the clip window, if it is out.
  void RestrictWithinBounds();

 private:
  bool dragged_ = false;
};
