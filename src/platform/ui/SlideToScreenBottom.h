#pragma once
// Keeps a slide-in (the TweenPosition on the same object) ending as far above the screen's
// bottom edge as it ends above the stage's: on a screen taller than the stage the making
// screen's shelf stands in the band at the bottom of the window, and slides in from below it.
// Its place along the slide goes with it, so a shelf at rest stays at rest. On a landscape
// screen the slide is as built.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScreenLayout.h"

class SlideToScreenBottom : public Component, public ScreenLayout {
  DECLARE_COMPONENT(SlideToScreenBottom)
 public:
  // Placed on switch-on, before the slide that brings the object in starts from its new ends.
  void OnEnable() override { Apply(); }
  void OnScreenChanged() override { Apply(); }
  void Apply();
  /// How far down the slide's ends move for a screen `virtualHeight` units high.
  static float DropFor(float virtualHeight);
  float Drop() const { return drop_; }

 private:
  float drop_ = 0;  // how far its ends are moved now
};
