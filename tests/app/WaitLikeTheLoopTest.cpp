// A benchmark's `wait` that passes time as the window's loop does: the clock reaches the same
// time, but only the frames the loop would run are run.
#include <gtest/gtest.h>

#include <sstream>

#include "../platform/sdl/HeadlessPlatform.h"
#include "app/AutomationDriver.h"
#include "platform/engine/Scene.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIDrawSystem.h"

namespace {
// Checks that a scripted wait moves the scene clock on by the whole requested time while running
// only the frames the scene needs. A counting system records each input step. The test lets the
// scene settle, takes baselines of clock, ticks and drawn frames, then runs the wait and holds the
// differences against the case's range.
class TickCounter : public FrameSystem {
 public:
  void OnInput(Scene&) override { ++ticks; }
  int ticks = 0;
};

struct Case {
  const char* what;
  bool pulse;
  // Inclusive bounds on the input steps during the two-second wait: 30 frames a second makes 60,
  // and 58 to 62 leaves room at either end.
  int fewestTicks, mostTicks;
};

class WaitLikeTheLoop : public ::testing::TestWithParam<Case> {};

TEST_P(WaitLikeTheLoop, RunsTheFramesTheLoopWouldRun) {
  const Case c = GetParam();
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  Scene scene;
  auto* counter = new TickCounter;
  scene.AddSystem(std::unique_ptr<FrameSystem>(counter));
  UIDrawSystem* draw = AddDrawSystem(scene, h, true);
  auto* button = scene.CreateObject("Button")->AddComponent<UIColorRect>();
  button->width = button->height = 100;
  button->color = {1, 0.5f, 0, 1};
  if (c.pulse) {
    auto* pulse = TweenScale::Begin(button->gameObject(), 0.6f, {1.08f, 1.08f, 1});
    pulse->style = UITweener::Style::PingPong;
  }
  AutomationDriver driver(scene, h.platform, true);
  driver.sleepLikeTheLoop = true;
  // Two frames run before the baselines are taken, so start-up work is not counted against the
  // still case, which allows at most 2 ticks.
  std::istringstream settle("frames 2\n");
  ASSERT_EQ(driver.Run(AutomationScript::Parse(settle)), 0);
  double start = scene.clock.unscaledTime;
  int before = counter->ticks;
  int64_t drawnBefore = draw->FramesDrawn();

  std::istringstream wait("wait 2\n");
  ASSERT_EQ(driver.Run(AutomationScript::Parse(wait)), 0);

  EXPECT_NEAR(scene.clock.unscaledTime - start, 2.0, 1e-6) << c.what;
  int ticks = counter->ticks - before;
  EXPECT_GE(ticks, c.fewestTicks) << c.what;
  EXPECT_LE(ticks, c.mostTicks) << c.what;
  if (c.pulse) {
    EXPECT_GE(draw->FramesDrawn() - drawnBefore, c.fewestTicks) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WaitLikeTheLoop,
                         ::testing::Values(Case{"nothing moves: the loop sleeps through", false, 1, 2},
                                           Case{"a pulse: 30 frames a second", true, 58, 62}));
}  // namespace
