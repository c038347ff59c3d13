#pragma once
// Keeps its object where the layout wants it across the screen's width, whatever the window's
// shape: the settings gear in the top-right corner, side buttons a fixed distance in from their
// edge, a centred row pushed left so it stays clear of the gear on a narrow screen.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScreenLayout.h"

class ScreenEdgeAnchor : public Component, public ScreenLayout {
  DECLARE_COMPONENT(ScreenEdgeAnchor)
 public:
  enum class Side { Left, Middle, Right };

  /// The edge the object keeps its distance from.
  Side side = Side::Right;
  /// Left and Right: distance in from that edge to the object's centre, in virtual units.
  /// Middle: the object's x from the screen's centre.
  float inset = 70;
  /// Middle only, when above 0: the object moves in as far as needed to stay this far in from
  /// the right (or left) edge.
  float rightClearance = 0;
  float leftClearance = 0;
  /// When 0 or more: distance down from the top of the stage to the object's centre.
  float fromTop = -1;

  // Placed on switch-on too: a screen opened late in a frame is drawn before its first Start.
  void OnEnable() override { Apply(); }
  void Start() override { Apply(); }
  void OnScreenChanged() override { Apply(); }
  /// Moves the object to its place for the current screen size now.
  void Apply();
  /// The world x this anchor gives for a screen `virtualWidth` units wide.
  float XFor(float virtualWidth) const;
};
