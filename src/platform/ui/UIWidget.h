#pragma once
// Base of everything the UI draws. A widget's rect is width × height virtual units, placed on
// its object by `pivot` (0,0 bottom-left .. 1,1 top-right; 0.5,0.5 centres it on the object).
#include "platform/engine/Canvas.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class UIWidget : public Component {
 public:
  float width = 100, height = 100;
  Vector2 pivot{0.5f, 0.5f};
  Color color{1, 1, 1, 1};
  /// Order inside its panel: higher draws later (on top).
  int depth = 0;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// The rect in the object's local space, pivot applied.
  Rect LocalRect() const;
  /// Axis-aligned world bounds of the rect through the object's transform.
  Rect WorldBounds() const;
  /// color.a times the alpha of every UIPanel on this object and its ancestors.
  float FinalAlpha() const;

  /// Draws with the object's world transform; `inheritedAlpha` is the panels' alpha product.
  virtual void Draw(Canvas& canvas, float inheritedAlpha) = 0;

  /// The world transform the widget draws with.
  Affine2D WorldMatrix() const;
};

/// Axis-aligned bounds of `local` transformed by `m`.
Rect TransformBounds(const Affine2D& m, Rect local);
