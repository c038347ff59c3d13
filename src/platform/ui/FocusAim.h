#pragma once
// The aim mark of a picture that is played by its position (the eating canvas): while the
// picture has the keyboard or controller focus, the arrows move the mark over `area` and
// activating taps where it stands. Switch access steps it through bite spots instead.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class FocusAim : public Component {
  DECLARE_COMPONENT(FocusAim)
 public:
  /// Where the mark may go, world units; empty: the object's collider.
  Rect area;
  /// How far one arrow press moves the mark.
  float stepUnits = 40;
  /// How far apart switch access's spots lie (about a bite's width).
  float spotSpacing = 90;

  /// The mark's world position (the middle of the area until it is moved).
  Vector2 Mark() const;
  /// Moves the mark one step; false when it stands at the area's edge that way already.
  bool Move(Vector2 direction);
  /// The spots switch access steps through, in reading order.
  std::vector<Vector2> Spots() const;
  /// Puts the mark on spot `index` of Spots(); false past the last.
  bool GoToSpot(int index);
  /// Back to the middle, as when the picture is first focused.
  void Recentre();

 private:
  Rect Area() const;
  bool placed_ = false;
  Vector2 mark_;
};
