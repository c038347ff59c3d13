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

  /// Where it goes instead on a screen taller than the stage (portrait, square), when `tall`
  /// is set: its edge and inset, and its height from the screen's own top or bottom edge (the
  /// bands the stage leaves); with neither, its height stays where its group put it.
  /// `leftToGroup`: the anchor leaves the object to the group that holds it (TallStageZoom).
  struct TallPlace {
    Side side = Side::Middle;
    float inset = 0;
    float fromTop = -1;
    float fromBottom = -1;
    bool leftToGroup = false;
  };
  bool tall = false;
  TallPlace tallPlace;

  // Placed on switch-on too: a screen opened late in a frame is drawn before its first Start.
  void OnEnable() override { Apply(); }
  void Start() override { Apply(); }
  void OnScreenChanged() override { Apply(); }
  /// Moves the object to its place for the current screen size now.
  void Apply();
  /// The world position this anchor gives on a screen of `units` virtual units for an object
  /// now at `now` (whose height it may keep).
  Vector2 PlaceFor(Vector2 units, Vector2 now) const;

 private:
  float XFor(Side edge, float offset, float virtualWidth) const;
  bool recorded_ = false;
  float builtY_ = 0;  // world height as built: a tall place's height is undone on a landscape screen
};
