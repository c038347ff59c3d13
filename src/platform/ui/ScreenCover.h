#pragma once
// Grows the picture on its object, keeping its shape, until it covers the whole screen: a
// backdrop drawn for 16:9 fills a 21:9 window and the bands above and below a portrait stage.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScreenLayout.h"

class ScreenCover : public Component, public ScreenLayout {
  DECLARE_COMPONENT(ScreenCover)
 public:
  enum class Fit { Screen, Width, Down };
  /// The picture's size as designed; it is never drawn smaller than this.
  Vector2 designSize{1600, 720};
  /// Screen: covers width and height (a backdrop). Width: spans the width only. Down: spans the
  /// width and reaches from its top edge (the object's position: give the widget its pivot at
  /// the top) down to the screen's bottom, so a table stands on the floor of a portrait screen.
  Fit fit = Fit::Screen;

  void OnEnable() override { Apply(); }
  void OnScreenChanged() override { Apply(); }
  /// Sizes the widget on this object for the current screen now.
  void Apply();
  /// The factor the design size is scaled by for a screen of `virtualSize` units, with the
  /// object's centre `offset` from the screen's centre.
  float ScaleFor(Vector2 virtualSize, Vector2 offset) const { return ScaleFor(designSize, fit, virtualSize, offset); }
  /// The same for a picture of `designSize` fitted by `fit`, before any object has it.
  static float ScaleFor(Vector2 designSize, Fit fit, Vector2 virtualSize, Vector2 offset);
};
