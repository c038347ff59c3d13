/*
 * Runs delayed calls and routines in a scene stepped by hand and checks when they run, hold still
 * and end. A Timed component records its calls and the frames they came on, while the order of
 * routine steps and drawing goes into the shared trace. Each test starts work on that component,
 * advances the scene by fixed steps and reads the records back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace {
// Shared by routines and DrawProbe so their steps land in one order; SetUp empties it for each
// test.
std::vector<std::string> trace;

class Timed : public Component {
  DECLARE_COMPONENT(Timed)
 public:
  int fired = 0;
  std::vector<int64_t> firedFrames;
  void Fire() {
    ++fired;
    firedFrames.push_back(Time::FrameCount());
  }
  void Chain() {
    ++fired;
    DelayedCall::Schedule(this, &Timed::Fire, 0.0);  // waits for the next frame
  }
  Routine WaitThenMark(double seconds) {
    co_await WaitSeconds(seconds);
    firedFrames.push_back(Time::FrameCount());
  }
  Routine EndOfFrame() {
    trace.push_back("routine-start");
    co_await WaitEndOfFrame();
    trace.push_back("end-of-frame");
  }
  Routine SwitchSelfOff() {
    co_await WaitNextFrame();
    // The routine still runs on to its next co_await, which is why the line after this is traced;
    // it is never resumed from there.
    gameObject()->SetActive(false);  // stops this very routine while it runs
    trace.push_back("after-switch-off");
    co_await WaitNextFrame();
    trace.push_back("must-not-run");
  }
};
void Timed::VisitHandles(HandleVisitor&) {}

class DrawProbe : public FrameSystem {
 public:
  void OnDraw(Scene&) override { trace.push_back("draw"); }
};

class TimersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trace.clear();
    timed = scene.CreateObject("timed")->AddComponent<Timed>();
  }
  Scene scene;
  Timed* timed;
  static constexpr double kStep = 1.0 / 60.0;
};

TEST_F(TimersTest, DelayedCallFiresOnTheFrameItsDelayIsReached) {
  scene.Tick(kStep);  // frame 1: schedule here
  DelayedCall::Schedule(timed, &Timed::Fire, 2.0);
  DelayedCall::Schedule(timed, &Timed::Fire, 2.0);  // a second one does not cancel the first
  // Two seconds are 120 steps of 1/60. Scheduled after frame 1, the calls are one step short at
  // frame 120 and due on frame 121.
  scene.RunFrames(119, kStep);
  EXPECT_EQ(timed->fired, 0);
  scene.Tick(kStep);
  EXPECT_EQ(timed->fired, 2);
  EXPECT_EQ(timed->firedFrames, (std::vector<int64_t>{121, 121}));
  EXPECT_EQ(DelayedCall::Pending(timed), 0);
}

TEST_F(TimersTest, TimeScaleZeroHoldsDelayedCallsAndSecondWaits) {
  DelayedCall::Schedule(timed, &Timed::Fire, 0.1);
  timed->StartRoutine(timed->WaitThenMark(0.1));
  Time::SetTimeScale(0);
  scene.RunFor(5.0, kStep);
  EXPECT_EQ(timed->fired, 0);
  EXPECT_TRUE(timed->firedFrames.empty());
  Time::SetTimeScale(1);
  scene.RunFor(0.1, kStep);
  EXPECT_EQ(timed->fired, 1);
  // One entry comes from Fire and one from WaitThenMark, which does not raise fired.
  EXPECT_EQ(timed->firedFrames.size(), 2u);
}

TEST_F(TimersTest, CallScheduledWhileCallsFireWaitsForTheNextFrame) {
  DelayedCall::Schedule(timed, &Timed::Chain, 0.0);
  // Chain runs in this Tick and schedules Fire with no delay; were Fire taken up in the same pass,
  // fired would already be 2.
  scene.Tick(kStep);
  EXPECT_EQ(timed->fired, 1);
  scene.Tick(kStep);
  EXPECT_EQ(timed->fired, 2);
}

TEST_F(TimersTest, CallsAndRoutinesDieWithTheirComponent) {
  DelayedCall::Schedule(timed, &Timed::Fire, 0.5);
  timed->StartRoutine(timed->WaitThenMark(0.5));
  EXPECT_EQ(scene.RunningRoutines(timed), 1);
  // The last check goes through this reference, since timed may no longer point at a live
  // component after the destroy.
  ObjectRef object = timed->Object();
  scene.Destroy(object.Get());
  scene.RunFor(1.0, kStep);  // would fire here if they had survived; sanitizers watch the frames
  EXPECT_FALSE(object);
}

TEST_F(TimersTest, RoutineSecondsAreExactUnderAFixedStep) {
  scene.Tick(kStep);
  timed->StartRoutine(timed->WaitThenMark(1.0));
  // Frames 2 to 60 add up to 59/60 of a second, so the wait may end only on frame 61.
  scene.RunFrames(59, kStep);
  EXPECT_TRUE(timed->firedFrames.empty());
  scene.Tick(kStep);
  EXPECT_EQ(timed->firedFrames, std::vector<int64_t>{61});
  EXPECT_EQ(scene.RunningRoutines(timed), 0);
}

TEST_F(TimersTest, EndOfFrameWaitResumesAfterTheDraw) {
  scene.AddSystem(std::make_unique<DrawProbe>());
  timed->StartRoutine(timed->EndOfFrame());
  scene.Tick(kStep);
  EXPECT_EQ(trace, (std::vector<std::string>{"routine-start", "draw", "end-of-frame"}));
}

TEST_F(TimersTest, RoutineThatSwitchesItsObjectOffEndsSafely) {
  timed->StartRoutine(timed->SwitchSelfOff());
  // More frames than the routine has waits, so a wrongly resumed one would have time to leave its
  // last mark.
  scene.RunFrames(4, kStep);
  EXPECT_EQ(trace, std::vector<std::string>{"after-switch-off"});
  EXPECT_EQ(scene.RunningRoutines(timed), 0);
}
}  // namespace
