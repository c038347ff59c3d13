#pragma once
// Tweens the object's rotation about z; from/to are euler angles in degrees (z is used).
#include "platform/engine/Math.h"
#include "platform/ui/UITweener.h"

class GameObject;

class TweenRotation : public UITweener {
  DECLARE_COMPONENT(TweenRotation)
 public:
  Vector3 from, to;
  /// Turns `go` from its angle now to `to` over `duration` (adds or reuses the tween).
  static TweenRotation* Begin(GameObject* go, float duration, Vector3 to);

 protected:
  void OnUpdate(float eased, bool isFinished) override;
};
