// What a loop that sleeps between frames asks the scene: how long until something is due,
// whether the last frame asked for another, and that skipped time keeps delays exact.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace {
constexpr double kStep = 1.0 / 60;
constexpr double kNever = std::numeric_limits<double>::infinity();

// A component whose fields let a test choose what it asks for during Update, and whose routines
// offer an endless per-frame wait and a single timed one.
class Sleeper : public Component {
  DECLARE_COMPONENT(Sleeper)
 public:
  int fired = 0;
  bool animating = false;
  double pulseWithin = 0;
  void Fire() { ++fired; }
  // A request holds for one frame and has to be renewed here, so clearing a field takes effect on
  // the next Tick and not at once.
  void Update() override {
    if (animating) RequestNextFrame();
    if (pulseWithin > 0) RequestNextFrame(pulseWithin);
  }
  Routine EveryFrame() {
    while (true) co_await WaitNextFrame();
  }
  Routine After(double seconds) { co_await WaitSeconds(seconds); }
};
// The class body declares this only through DECLARE_COMPONENT, so it needs a definition; it stays
// empty because Sleeper keeps no handles.
void Sleeper::VisitHandles(HandleVisitor&) {}

struct DueCase {
  const char* name;
  double callIn;     // < 0: no delayed call
  double routineIn;  // < 0: no timed routine
  bool everyFrame;
  float timeScale;
  double expected;
};

class SecondsUntilDueTest : public ::testing::TestWithParam<DueCase> {};

TEST_P(SecondsUntilDueTest, SoonestOfCallsAndRoutinesInUnscaledSeconds) {
  const DueCase& c = GetParam();
  Scene scene;
  auto* s = scene.CreateObject("s")->AddComponent<Sleeper>();
  // Spends the first frame a new component asks for, so the delays below count from a settled
  // scene.
  scene.Tick(kStep);
  scene.clock.timeScale = c.timeScale;
  if (c.callIn >= 0) DelayedCall::Schedule(s, &Sleeper::Fire, c.callIn);
  // No Tick follows before the answer is read, so a routine's wait must count as soon as it is
  // started.
  if (c.routineIn >= 0) s->StartRoutine(s->After(c.routineIn));
  if (c.everyFrame) s->StartRoutine(s->EveryFrame());
  // Infinity minus infinity is NaN, so a tolerance cannot be relied on to compare two infinite
  // values.
  if (std::isinf(c.expected))
    EXPECT_TRUE(std::isinf(scene.SecondsUntilDue()));
  else
    EXPECT_NEAR(scene.SecondsUntilDue(), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondsUntilDueTest,
                         ::testing::Values(DueCase{"Nothing", -1, -1, false, 1, kNever},
                                           DueCase{"Call", 2, -1, false, 1, 2},
                                           DueCase{"RoutineSooner", 7, 4, false, 1, 4},
                                           DueCase{"HalfSpeedTakesTwice", 2, -1, false, 0.5f, 4},
                                           DueCase{"StoppedTimeNeverDue", 2, 1, false, 0, kNever},
                                           DueCase{"NextFrameWaitIsDueNow", 7, -1, true, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SleepTiming, FramesAreRequestedOnlyWhileSomethingMovesOrObjectsChange) {
  Scene scene;
  GameObject* o = scene.CreateObject("o");
  auto* s = o->AddComponent<Sleeper>();
  EXPECT_TRUE(scene.FrameRequested()) << "a new component needs its first frame";
  scene.Tick(kStep);
  EXPECT_FALSE(scene.FrameRequested());
  s->animating = true;
  scene.Tick(kStep);
  EXPECT_TRUE(scene.FrameRequested());
  s->animating = false;
  scene.Tick(kStep);
  EXPECT_FALSE(scene.FrameRequested());
  s->pulseWithin = 1.0 / 30;
  scene.Tick(kStep);
  EXPECT_FALSE(scene.FrameRequested()) << "a gentle movement asks for no frame at once";
  EXPECT_DOUBLE_EQ(scene.FrameWantedWithin(), 1.0 / 30);
  s->pulseWithin = 0;
  scene.Tick(kStep);
  EXPECT_TRUE(std::isinf(scene.FrameWantedWithin()));
  GameObject* child = scene.CreateObject("child", o);
  // Switched off and ticked first, so the request from creating the child is spent and only
  // switching it on can explain the next one.
  child->SetActive(false);
  scene.Tick(kStep);
  child->SetActive(true);
  EXPECT_TRUE(scene.FrameRequested()) << "switching an object on";
  scene.Tick(kStep);
  scene.Destroy(child);
  EXPECT_TRUE(scene.FrameRequested()) << "destroying an object";
}

TEST(SleepTiming, SkippedTimeFiresACallOnTheFrameItIsDueWithAnOrdinaryStep) {
  Scene scene;
  auto* s = scene.CreateObject("s")->AddComponent<Sleeper>();
  scene.Tick(kStep);
  DelayedCall::Schedule(s, &Sleeper::Fire, 4.0);
  double wait = scene.SecondsUntilDue();
  // Leaves exactly one step to go: of the 4 seconds, 4 - 1/60 are skipped and the Tick below
  // covers the rest. Skipping must not fire the call itself.
  scene.SkipTime(wait - kStep);
  EXPECT_EQ(s->fired, 0);
  int64_t frames = Time::FrameCount();
  scene.Tick(kStep);
  EXPECT_EQ(s->fired, 1);
  // The skipped seconds count as no frame and do not show up in DeltaTime, so movement scaled by
  // it makes no jump.
  EXPECT_EQ(Time::FrameCount(), frames + 1);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), float(kStep));
}
}  // namespace
