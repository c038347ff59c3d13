#pragma once
// Turns a finger's sideways sweep over this object's collider into "swiped left" or "swiped
// right"; a press that did not sweep is a tap.
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Component.h"
#include "platform/ui/PointerReceiver.h"

class UISwipeArea : public Component, public PointerReceiver {
  DECLARE_COMPONENT(UISwipeArea)
 public:
  /// How far (world units) a finger must travel sideways, more than it moved up or down.
  float minDistance = 90;
  std::vector<Binding> onSwipeLeft;   // the finger moved to the left: show what comes next
  std::vector<Binding> onSwipeRight;  // to the right: show what came before
  std::vector<Binding> onTap;

  void OnPress(bool isPressed) override;
  void OnDrag(Vector2 deltaWorld) override;
  void OnClick() override;

 private:
  Vector2 travel_;
  bool swiped_ = false;
};
