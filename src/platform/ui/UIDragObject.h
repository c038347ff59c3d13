#pragma once
// Moves a target object (its own by default) with the pointer while it is held.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/PointerReceiver.h"

class UIDragObject : public Component, public PointerReceiver {
  DECLARE_COMPONENT(UIDragObject)
 public:
  /// The object moved; empty means this component's own object.
  ObjectRef target;

  void OnDrag(Vector2 deltaWorld) override;
};
