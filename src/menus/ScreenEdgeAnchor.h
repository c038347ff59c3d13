#pragma once
// Keeps its object a fixed distance in from the top-right corner of the screen, whatever the
// window's width: the settings bar must sit in the corner on 4:3 and 21:9 alike.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class ScreenEdgeAnchor : public Component {
  DECLARE_COMPONENT(ScreenEdgeAnchor)
 public:
  /// Distance in from the right edge (x) and the top edge (y), in virtual units.
  Vector2 inset{70, 70};

  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }
  /// Moves the object to the corner now.
  void Apply();
};
