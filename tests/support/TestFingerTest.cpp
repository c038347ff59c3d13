// The test finger finds what the automation script's `tap` finds, stays down between its
// press and release, and fails the test, touching nothing, where a script line would fail.
#include "support/TestFinger.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/PointerReceiver.h"
#include "platform/ui/UIInputSystem.h"

namespace {
// Counts what UIInputSystem delivers to a button, so the tests can tell which object was touched
// and how.
class Touches : public Component, public PointerReceiver {
  DECLARE_COMPONENT(Touches)
 public:
  int presses = 0, clicks = 0;
  Vector2 dragged;
  // down adds 1 for a press and 0 for a lift, so only presses are counted.
  void OnPress(bool down) override { presses += down; }
  void OnClick() override { ++clicks; }
  void OnDrag(Vector2 d) override { dragged = dragged + d; }
};
void Touches::VisitHandles(HandleVisitor&) {}

class TestFingerTest : public ::testing::Test {
 protected:
  void SetUp() override { scene.AddSystem(std::make_unique<UIInputSystem>()); }
  // A 100 × 100 button called `name` at x under a holder called `holder`.
  Touches* Button(const std::string& holder, const std::string& name, float x, bool active = true) {
    // A new holder is made at each call, so two calls with Menu give two holders of that name.
    GameObject* parent = scene.CreateObject(holder);
    parent->SetActive(active);
    GameObject* o = scene.CreateObject(name, parent);
    o->localPosition = {x, 0, 0};
    o->AddComponent<BoxCollider>();
    return o->AddComponent<Touches>();
  }

  Scene scene;
  TestFinger finger{[this]() -> Scene& { return scene; }};
};

TEST_F(TestFingerTest, NamesAndPathsFindWhatTheScriptFinds) {
  // The inactive Play comes first in the tree, so the bare name has to pass over it; the others
  // sit 300 apart and don't overlap.
  Touches* hidden = Button("Menu", "Play", -300, false);
  Touches* first = Button("Menu", "Play", 0);
  Touches* second = Button("Popup", "Play", 300);
  EXPECT_TRUE(finger.Tap("Play"));
  EXPECT_TRUE(finger.Tap("Popup/Play"));
  EXPECT_EQ(hidden->clicks, 0) << "inactive objects are never targets";
  EXPECT_EQ(first->clicks, 1) << "a bare name is the first active one in tree order";
  EXPECT_EQ(second->clicks, 1);
  EXPECT_TRUE(finger.Tap(*second->gameObject()->ParentObject(), "Play"));
  EXPECT_EQ(second->clicks, 2) << "a path below an object";
}

TEST_F(TestFingerTest, AFingerStaysDownUntilItsRelease) {
  Touches* grip = Button("Tool", "Grip", 0);
  Button("Shelf", "Target", 300);
  ASSERT_TRUE(finger.Press("Grip"));
  // No finger call runs these frames, so the held state must come from what Frame left in
  // scene.input.
  scene.RunFrames(5);
  EXPECT_TRUE(Input::PointerHeld()) << "frames the test runs itself still see the finger";
  EXPECT_FALSE(Input::PointerDown());
  // Three steps of 100 add up to the 300 expected below.
  ASSERT_TRUE(finger.MoveOnto("Target", 3));
  EXPECT_FLOAT_EQ(grip->dragged.x, 300);
  // The finger jumps from Target back to Grip and lifts in the same frame, so the lift lands on
  // the object that was pressed.
  ASSERT_TRUE(finger.Release("Grip"));
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(grip->presses, 1);
  EXPECT_EQ(grip->clicks, 1) << "released back over the grip";
  EXPECT_FLOAT_EQ(finger.Position().x, 0);
}

TEST_F(TestFingerTest, WhatCannotBeTappedFailsWithTheScriptsReasonAndNoFrameRuns) {
  scene.CreateObject("Label");
  // An unchanged clock shows that no frame ran: Frame would have ticked the scene by 1/60 s.
  const double before = scene.clock.unscaledTime;
  EXPECT_NONFATAL_FAILURE(finger.Tap("Nothing"), "no active object \"Nothing\"");
  EXPECT_NONFATAL_FAILURE(finger.Press("Label"), "\"Label\" has no widget or collider to tap");
  EXPECT_NONFATAL_FAILURE(finger.Tap(*scene.FindByName("Label")), "\"Label\" has no widget or collider to tap");
  EXPECT_EQ(scene.clock.unscaledTime, before);
  EXPECT_FALSE(finger.IsDown());
}
}  // namespace
