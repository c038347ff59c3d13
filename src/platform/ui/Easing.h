#pragma once
// Easing curves for tweens: a pure function of normalised time.
enum class Easing { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut, Spring };

/// The eased value at `t` (clamped to 0..1); 0 at 0 and 1 at 1 for every curve. Spring
/// overshoots 1 on the way.
float Ease(Easing easing, float t);
