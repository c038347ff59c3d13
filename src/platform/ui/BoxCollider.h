#pragma once
// The tappable area of an object. Switched off (SetEnabled(false)) it lets taps through.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class BoxCollider : public Component {
  DECLARE_COMPONENT(BoxCollider)
 public:
  /// Box in the object's local space, used unless sized from a widget.
  Vector2 center{0, 0}, size{100, 100};
  /// Takes the rect of the widget on the same object, when there is one.
  bool autoSizeFromWidget = true;

  /// The box in the object's local space.
  Rect LocalBox() const;
  /// Whether the world point lies in the box (rotation and scale of the object respected).
  bool ContainsWorld(Vector2 worldPoint) const;
};
