#pragma once
// Tweens the alpha of the widgets on its object, or of the object's UIPanel if it has none.
#include "platform/ui/UITweener.h"

class GameObject;

class TweenAlpha : public UITweener {
  DECLARE_COMPONENT(TweenAlpha)
 public:
  float from = 1, to = 1;
  /// Fades `go` from its alpha now to `to` over `duration` (adds or reuses the tween).
  static TweenAlpha* Begin(GameObject* go, float duration, float to);
  /// The alpha of the first widget (or the panel) on the object; 1 when there is neither.
  static float CurrentAlpha(const GameObject* go);

 protected:
  void OnUpdate(float eased, bool isFinished) override;
};
