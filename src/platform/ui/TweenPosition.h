#pragma once
// Tweens the object's local position.
#include "platform/engine/Math.h"
#include "platform/ui/UITweener.h"

class GameObject;

class TweenPosition : public UITweener {
  DECLARE_COMPONENT(TweenPosition)
 public:
  Vector3 from, to;
  /// Moves `go` from where it is to `to` over `duration` (adds or reuses the tween).
  static TweenPosition* Begin(GameObject* go, float duration, Vector3 to);

 protected:
  void OnUpdate(float eased, bool isFinished) override;
};
