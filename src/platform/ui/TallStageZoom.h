#pragma once
// On a screen taller than the stage (portrait, square), a group of the stage's pictures (the
// burger on its plate, the dressed table) grows and moves into the room the screen has between
// its top and bottom bands, instead of sitting small in the middle of a tall window. Every
// member of a group carries the same `TallZoom`, so the group moves as one picture and keeps
// its own arrangement (a burger's layers keep their places in its units). On a landscape
// screen each member stands exactly where it was built.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScreenLayout.h"

struct TallZoom {
  /// The group's box on the stage, in virtual units.
  Rect area;
  /// Kept free below the screen's top edge and above its bottom edge (the controls' bands),
  /// and in from each side.
  float top = 0, bottom = 0, sides = 0;
  float maxZoom = 2;
  /// Where the grown group stands in the room's spare height: 0 on its floor, 0.5 in the middle.
  float align = 0;

  /// Whether a screen of `units` virtual units is taller than the stage.
  static bool Applies(Vector2 units);

  struct Fit {
    float scale = 1;
    Vector2 offset;
  };
  /// The scale and shift of the group on a screen of `units` virtual units: none on a screen
  /// no taller than the stage. Never smaller than the stage draws it.
  Fit FitFor(Vector2 units) const;
  /// Where a point of the group on the stage stands on that screen.
  Vector2 Place(Vector2 onStage, Vector2 units) const;
};

class TallStageZoom : public Component, public ScreenLayout {
  DECLARE_COMPONENT(TallStageZoom)
 public:
  TallZoom zoom;
  /// False: only its place follows the group (a button beside the burger keeps its size).
  bool grows = true;
  /// Its place in the group on the stage when that is not where it was built (the drink
  /// stands where the narrowest stage puts it); unset: where it was built.
  bool hasStagePlace = false;
  Vector2 stagePlace;

  // Placed on switch-on too: a screen opened late in a frame is drawn right on its first frame.
  void OnEnable() override { Apply(); }
  void OnScreenChanged() override { Apply(); }
  int LayoutOrder() const override { return kGroups; }
  /// Moves and sizes the object for the current screen now.
  void Apply();
  /// The world position and the scale factor (times its built scale) it takes on a screen of
  /// `units` units.
  Vector2 PlaceFor(Vector2 units) const;
  float ScaleFor(Vector2 units) const { return grows ? zoom.FitFor(units).scale : 1.0f; }
  /// Where and how large it was built (known after its first layout).
  Vector3 BuiltPosition() const { return builtPosition_; }
  Vector3 BuiltScale() const { return builtScale_; }

 private:
  bool recorded_ = false;
  Vector3 builtPosition_;  // local, as the template placed it
  Vector3 builtScale_ = Vector3::One();
};
