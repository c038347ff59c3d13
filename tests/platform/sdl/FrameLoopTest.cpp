// When the game's loop runs the next frame and how long it sleeps otherwise.
#include <gtest/gtest.h>

#include <limits>

#include "platform/sdl/FrameLoop.h"

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();

TEST(FrameLoop, SleepsOnlyWhenNothingMovesAndNeverPastWhatIsDue) {
  struct Case {
    const char* name;
    FrameLoop::Moment now;
    double sleep;
  };
  const Case cases[] = {
      {"animating", {true, true, false, kNever}, 0},
      {"last frame changed", {true, false, true, kNever}, 0},
      {"still, nothing due", {true, false, false, kNever}, kNever},
      {"still, call soon", {true, false, false, 0.1}, 0.1},
      {"still, due now", {true, false, false, 0}, 0},
      {"pulsing at a lower rate", {true, false, false, 2, 1.0 / 30}, 1.0 / 30},
      {"pulsing, call sooner", {true, false, false, 0.01, 1.0 / 30}, 0.01},
      {"pulse drew the last frame", {true, false, true, kNever, 1.0 / 30}, 1.0 / 30},
      {"hidden while animating", {false, true, true, kNever}, kNever},
      {"hidden while pulsing", {false, false, false, kNever, 1.0 / 30}, kNever},
      {"hidden, call soon", {false, true, false, 0.05}, 0.05},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(FrameLoop::SleepBefore(c.now), c.sleep) << c.name;
  // Where nothing wakes the loop for what is looked at on waking, the sleep is cut.
  EXPECT_DOUBLE_EQ(FrameLoop::SleepBefore(cases[2].now, FrameLoop::kLongestSleep), FrameLoop::kLongestSleep);
  EXPECT_DOUBLE_EQ(FrameLoop::SleepBefore(cases[3].now, FrameLoop::kLongestSleep), 0.1);
}
}  // namespace
