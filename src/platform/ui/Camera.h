#pragma once
// Maps between window pixels (bottom-left origin) and world units through the camera object's
// transform: the main camera sits at the origin unturned, so world = virtual screen units.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class Camera : public Component {
  DECLARE_COMPONENT(Camera)
 public:
  /// Half the view's height in world units; 0 follows the screen (360 on a landscape window,
  /// more on a portrait one, whose screen is taller than the 720-unit stage).
  float orthographicSize = 0;

  Vector2 ScreenToWorld(Vector2 pixel) const;
  Vector2 WorldToScreen(Vector2 world) const;
  /// World units per window pixel.
  float UnitsPerPixel() const;
};
