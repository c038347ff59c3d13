#pragma once
// The focus look: a thick bright yellow ring edged dark inside and out, so it reads on light
// and dark backdrops alike, drawn above everything around the focused control; an aim mark
// (a ringed square with a dot) where a picture played by position is aimed at. A move with nowhere to go
// gives the ring a short shake.
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class Scene;

class FocusRing {
 public:
  static constexpr float kThickness = 10, kEdge = 3, kGap = 6;
  /// Shows the ring around `world` (and the aim mark at `aim` when given), making its objects
  /// on first use.
  void Show(Scene& scene, Rect world, const Vector2* aim, double now);
  void Hide();
  void Shake(double now) { shakeUntil_ = now + kShakeSeconds; }
  /// Still shaking: the next frame is wanted.
  bool Moving(double now) const { return now < shakeUntil_; }
  ObjectRef Root() const { return root_; }

 private:
  static constexpr double kShakeSeconds = 0.3;
  void Build(Scene& scene);
  ObjectRef root_, ring_, aim_;
  double shakeUntil_ = 0;
};
