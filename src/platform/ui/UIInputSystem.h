#pragma once
// Routes the pointer to the UI. On a press it picks the topmost enabled collider under the
// pointer (topmost = drawn last, see UIOrder) and tells every PointerReceiver on that object;
// while held it passes drags (also to the nearest UIScrollView above the object); on release
// it tells the same object and, if the pointer is still over its collider, sends one click.
// A resting mouse tells the object under it that it hovers there.
#include "platform/engine/FrameSystem.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/ui/UIOrder.h"

class BoxCollider;
class GameObject;
class UIScrollView;

class UIInputSystem : public FrameSystem {
 public:
  /// Offers a back key to the BackKeyReceivers first, then dispatches the pointer.
  void OnInput(Scene& scene) override;
  /// The object of the topmost enabled collider at `worldPoint`, or nullptr.
  GameObject* HitTest(Vector2 worldPoint) const;
  /// The object held down now (empty when the pointer is up or went down on nothing).
  ObjectRef Pressed() const { return pressed_; }

 private:
  bool OfferBackKey(Scene& scene);
  void UpdateHover(const InputState& in);
  ObjectRef hovered_;
  BoxCollider* HitCollider(Vector2 worldPoint) const;
  void Press(Vector2 position);
  void Drag(Vector2 position);
  void Release(Vector2 position, bool allowClick);

  mutable UIOrder order_;
  bool tracking_ = false;
  ObjectRef pressed_;
  Ref<BoxCollider> collider_;
  Ref<UIScrollView> scrollView_;
  Vector2 last_;
};
