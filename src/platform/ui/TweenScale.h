#pragma once
// Tweens the object's local scale.
#include "platform/engine/Math.h"
#include "platform/ui/UITweener.h"

class GameObject;

class TweenScale : public UITweener {
  DECLARE_COMPONENT(TweenScale)
 public:
  Vector3 from = Vector3::One(), to = Vector3::One();
  /// Scales `go` from its scale now to `to` over `duration` (adds or reuses the tween).
  static TweenScale* Begin(GameObject* go, float duration, Vector3 to);
  /// The scale the object rests at while this runs: a pulse's start, a pop's end.
  Vector3 Rest() const { return style == Style::Once ? to : from; }

 protected:
  void OnUpdate(float eased, bool isFinished) override;
};
