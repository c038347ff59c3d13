#pragma once
// Groups the widgets beneath it: one draw depth, an alpha over all of them and an optional
// clip window. A widget belongs to its nearest UIPanel on itself or an ancestor.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class UIPanel : public Component {
  DECLARE_COMPONENT(UIPanel)
 public:
  enum class Clipping { None, SoftClip };

  /// Panels draw by depth, then in tree order; higher draws later.
  int depth = 0;
  float alpha = 1;
  Clipping clipping = Clipping::None;
  /// The clip window in this object's local space.
  Vector2 clipCenter;
  Vector2 clipSize;

  /// Size in pixels of the clip window when clipping, otherwise of the screen.
  Vector2 GetViewSize() const;
  /// The clip window as a world rect (axis-aligned bounds).
  Rect WorldClipRect() const;
  bool Clips() const { return clipping != Clipping::None; }
  /// Moves this object to `localPosition` and shifts the clip window the other way, so the
  /// window stays where it is on screen and only the content moves.
  void MoveContentTo(Vector3 localPosition);
};
