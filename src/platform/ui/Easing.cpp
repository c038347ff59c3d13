/*
 * Maps a tween's time to its eased value; Ease clamps first, so the formulas and BounceOut work on
 * 0..1 only.
 */
#include "platform/ui/Easing.h"

#include <cmath>

namespace {
float BounceOut(float t) {
  // n is d squared, so neighbouring arcs meet at 1: at t = 2 / d the second gives n * (0.5 / d)^2
  // + 0.75 = 0.25 + 0.75.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float Ease(Easing easing, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::EaseIn:
      return t * t;
    case Easing::EaseOut:
      return 1 - (1 - t) * (1 - t);
    case Easing::EaseInOut:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::BounceIn:
      return 1 - BounceOut(1 - t);
    case Easing::BounceOut:
      return BounceOut(t);
    case Easing::Spring: {
      if (t >= 1) return 1;  // cos(2.5 pi) is only nearly 0 in floats
      constexpr float kPi = 3.14159265358979f;
      return 1 - std::cos(t * kPi * 2.5f) * std::exp(-6 * t);
    }
  }
  return t;
}
