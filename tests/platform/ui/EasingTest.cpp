/*
 * Checks the easing curves through Ease alone, with time running from 0 to 1. One test pins the
 * ends, the clamping and the midpoints; the other samples a hundred steps to check the shape
 * between them.
 */
#include <gtest/gtest.h>

#include "platform/ui/Easing.h"

namespace {

struct EaseCase {
  Easing easing;
  // Bounce in mirrors bounce out, so their midpoints add up to 1: 0.765625 + 0.234375.
  float mid;  // value at t = 0.5
};

TEST(EasingTest, EveryCurveRunsFromZeroToOne) {
  const EaseCase cases[] = {
      {Easing::Linear, 0.5f},     {Easing::EaseIn, 0.25f},    {Easing::EaseOut, 0.75f},
      {Easing::EaseInOut, 0.5f},  {Easing::BounceOut, 0.765625f}, {Easing::BounceIn, 0.234375f},
      {Easing::Spring, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.easing));
    EXPECT_NEAR(Ease(c.easing, 0), 0, 1e-6);
    EXPECT_NEAR(Ease(c.easing, 1), 1, 1e-6);
    EXPECT_NEAR(Ease(c.easing, -3), 0, 1e-6) << "time is clamped";
    EXPECT_NEAR(Ease(c.easing, 7), 1, 1e-6);
    // The spring is judged by its overshoot in the next test, not by a midpoint.
    if (c.easing != Easing::Spring) {
      EXPECT_NEAR(Ease(c.easing, 0.5f), c.mid, 1e-5);
    }
  }
}

TEST(EasingTest, CurvesHaveTheirShape) {
  float prevIn = 0, prevOut = 0;
  for (int i = 1; i <= 100; ++i) {
    float t = i / 100.0f;
    EXPECT_GE(Ease(Easing::EaseIn, t), prevIn);
    EXPECT_GE(Ease(Easing::EaseOut, t), prevOut);
    prevIn = Ease(Easing::EaseIn, t);
    prevOut = Ease(Easing::EaseOut, t);
    // Ease in stays under the straight line and ease out above it. They meet it at the ends, where
    // rounding needs the small allowance.
    EXPECT_LE(Ease(Easing::EaseIn, t), t + 1e-6f);
    EXPECT_GE(Ease(Easing::EaseOut, t), t - 1e-6f);
    EXPECT_GE(Ease(Easing::BounceOut, t), 0);
    EXPECT_LE(Ease(Easing::BounceOut, t), 1 + 1e-6f);
  }
  float peak = 0;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Ease(Easing::Spring, i / 100.0f));
  EXPECT_GT(peak, 1.05f) << "a spring overshoots before it settles";
}

}  // namespace
