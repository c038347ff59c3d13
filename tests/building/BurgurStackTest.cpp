/*
 * Exercises the burger stack through the panel's click handlers: a tap on an item adds a layer,
 * moves the shared position manager->newPos upward and records the item's name, and a delete
 * reverses those three things. SetUp starts one panel, and tests that need an empty stack again
 * start another, whose first frame puts newPos back to (0, 27) because that position lives on the
 * GameManager and not on the panel. Sounds() empties the history as it reads it, so a bare call
 * discards the sounds of the preparation before the step under test.
 */
#include <gtest/gtest.h>

#include "MakingFixture.h"
#include "platform/engine/Log.h"

namespace {
using making_test::MakingFixture;
using Clips = std::vector<std::string>;

class BurgurStack : public MakingFixture {
 protected:
  void SetUp() override {
    MakingFixture::SetUp();
    panel = StartedPanel();
  }
  // Starts with Patty1 and alternates with Cheese2. Each layer raises newPos by 17, so a count of
  // 3 on an empty stack leaves newPos.y at 27 + 51 = 78.
  void AddOrdinary(int count) {
    for (int i = 0; i < count; ++i) panel->OnBunItemClicked(i % 2 ? "Cheese2" : "Patty1");
  }
  BurgurMakingPanel* panel = nullptr;
};

TEST_F(BurgurStack, EmptyStackTakesATopBunAtSixtyAndShowsNext) {
  EXPECT_EQ(manager->newPos, (Vector2{0, 27}));
  panel->OnBunItemClicked("2.0");
  ASSERT_EQ(panel->Layers().size(), 1u);
  GameObject* layer = panel->Layers()[0];
  // A top bun sits 33 above the waiting position instead of on it: 27 + 33 = 60.
  EXPECT_EQ(layer->localPosition, (Vector3{0, 60, 0}));
  EXPECT_EQ(layer->name, "1");
  EXPECT_TRUE(layer->ActiveSelf()) << "the copy is switched on although its template is off";
  EXPECT_EQ(layer->GetComponent<UITexture>()->mainTexture->Name(), "2.0");
  EXPECT_EQ(layer->GetComponent<UITexture>()->height, 113) << "pixel-perfect";
  EXPECT_EQ(panel->prefabCounter, 1);
  EXPECT_EQ(panel->lastItemName, "2.0");
  EXPECT_TRUE(panel->nextButton->ActiveSelf());
  EXPECT_EQ(Sounds(), (Clips{"Tap"}));
}

TEST_F(BurgurStack, SixteenLayersThenOnlyATopBunMayFollow) {
  AddOrdinary(16);
  std::vector<float> expected;
  for (int k = 0; k < 16; ++k) expected.push_back(27 + 17 * k);
  EXPECT_EQ(LayerYs(panel), expected);
  EXPECT_EQ(expected.back(), 282);
  // The sixteenth layer lies at 27 + 17 * 15 = 282, and the position for the next one is 17
  // higher.
  EXPECT_EQ(manager->newPos, (Vector2{0, 299}));
  EXPECT_FALSE(panel->nextButton->ActiveSelf());
  Sounds();

  panel->OnBunItemClicked("Sauce3");
  // The full stack is noticed only after the tap has sounded, unlike a closed burger, which
  // answers with the alarm alone.
  EXPECT_EQ(Sounds(), (Clips{"Tap", "Alarm"})) << "the tap sound comes first, then the alarm";
  EXPECT_EQ(panel->prefabCounter, 16);
  EXPECT_EQ(manager->newPos.y, 299);

  panel->OnBunItemClicked("0.0");
  EXPECT_EQ(Sounds(), (Clips{"Tap"}));
  // The closing bun is let through as layer 17, at 299 + 33 = 332.
  EXPECT_EQ(panel->Layers().back()->localPosition.y, 332);
  EXPECT_EQ(panel->Layers().back()->name, "17");
  EXPECT_TRUE(panel->nextButton->ActiveSelf());
}

TEST_F(BurgurStack, ClosedBurgerRefusesEveryItemWithoutTheTapSound) {
  AddOrdinary(3);
  panel->OnBunItemClicked("1.0");
  Sounds();
  // The list includes top buns, so a second lid is refused just like an ordinary item.
  for (const char* name : {"Sauce1", "Patty2", "Bun3", "0.0", "1.0"}) {
    SCOPED_TRACE(name);
    panel->OnBunItemClicked(name);
    EXPECT_EQ(Sounds(), (Clips{"Alarm"}));
    EXPECT_EQ(panel->prefabCounter, 4);
    EXPECT_EQ(panel->lastItemName, "1.0");
  }
  // The base bun is not part of the stack: it changes also on a closed burger, silently.
  panel->OnBaseBunItemClicked("BaseBun3");
  EXPECT_EQ(panel->baseBun->mainTexture->Name(), "BaseBun3");
  EXPECT_EQ(panel->prefabCounter, 4);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(BurgurStack, DeleteUndoesExactlyThePlacementOfTheTopLayer) {
  // `lowered` is how far newPos.y must drop on the delete, and `topAfter` is the item then on top,
  // empty when no layer is left.
  struct Case {
    std::vector<std::string> stack;
    float lowered;
    std::string topAfter;
  };
  // The step taken back depends on the deleted item: 33 for top buns such as 3.0 and 0.0, 17 for
  // the others, Bun2 included.
  const std::vector<Case> cases = {
      {{"Patty1", "Cheese1", "3.0"}, 33, "Cheese1"},
      {{"Patty1", "Cheese1"}, 17, "Patty1"},
      {{"Bun2"}, 17, ""},
      {{"0.0"}, 33, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stack.back());
    BurgurMakingPanel* p = StartedPanel();
    for (const auto& name : c.stack) p->OnBunItemClicked(name);
    // In the first case newPos.y stands at 27 + 17 + 17 + 33 = 94 here, and the delete must bring
    // it to 61.
    float before = manager->newPos.y;
    Sounds();
    p->OnDeleteButtonClicked();
    EXPECT_EQ(Sounds(), (Clips{"Delete"}));
    EXPECT_EQ(manager->newPos, (Vector2{0, before - c.lowered}));
    EXPECT_EQ(p->prefabCounter, int(c.stack.size()) - 1);
    EXPECT_EQ(p->lastItemName, c.topAfter);
    EXPECT_FALSE(p->nextButton->ActiveSelf());
    // The counter and the name change at once, but the layer object leaves its parent only when
    // the frame ends, so children are counted after a tick.
    scene.Tick(kStep);
    EXPECT_EQ(p->itemsParent->ChildCount(), int(c.stack.size()) - 1) << "the layer is gone at the end of the frame";
    p->OnBunItemClicked("Egg1");  // reopened: any item goes on again
    EXPECT_EQ(p->lastItemName, "Egg1");
    EXPECT_EQ(p->prefabCounter, int(c.stack.size()));
  }
  // Deleting on an empty stack does nothing, not even a sound.
  BurgurMakingPanel* empty = StartedPanel();
  empty->OnDeleteButtonClicked();
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(empty->prefabCounter, 0);
  EXPECT_EQ(manager->newPos, (Vector2{0, 27}));
}

TEST_F(BurgurStack, AddingThenDeletingReturnsNewPosExactly) {
  const std::vector<std::string> sequence = {"Veggies10", "Bacon4", "Lettuce7", "Egg2", "Sauce8",
                                             "Cheese5",   "Bun1",   "Patty8",   "2.0"};
  // `keep` is the number of layers that stay. At 8 only the top bun is added and removed again,
  // and at 0 all nine layers are undone, back to (0, 27).
  for (size_t keep = 0; keep < sequence.size(); ++keep) {
    SCOPED_TRACE(keep);
    BurgurMakingPanel* p = StartedPanel();
    for (size_t i = 0; i < keep; ++i) p->OnBunItemClicked(sequence[i]);
    Vector2 earlier = manager->newPos;
    for (size_t i = keep; i < sequence.size(); ++i) p->OnBunItemClicked(sequence[i]);
    for (size_t i = keep; i < sequence.size(); ++i) {
      p->OnDeleteButtonClicked();
      scene.Tick(kStep);
    }
    EXPECT_EQ(manager->newPos, earlier);
    EXPECT_EQ(p->prefabCounter, int(keep));
    EXPECT_EQ(p->lastItemName, keep ? sequence[keep - 1] : "");
  }
}

TEST_F(BurgurStack, TwoDeletesInOneFrameTakeTwoLayers) {
  // The first layer deleted is still a child until the frame ends; it must not count again.
  AddOrdinary(3);
  panel->OnDeleteButtonClicked();
  panel->OnDeleteButtonClicked();
  EXPECT_EQ(panel->prefabCounter, 1);
  EXPECT_EQ(panel->lastItemName, "Patty1");
  // Three layers bring newPos.y to 78, and two deletes take off 34.
  EXPECT_EQ(manager->newPos.y, 44);
  scene.Tick(kStep);
  EXPECT_EQ(panel->itemsParent->ChildCount(), 1);
}

TEST_F(BurgurStack, LayersAreNamedByTheirPlaceAndReuseANumberAfterADelete) {
  AddOrdinary(3);
  panel->OnDeleteButtonClicked();
  // The deleted third layer is still a child at this point, so a name drawn from the child count
  // would come out as 4 instead of 3.
  panel->OnBunItemClicked("Sauce2");  // in the same frame as the delete
  scene.Tick(kStep);
  panel->OnDeleteButtonClicked();
  scene.Tick(kStep);
  panel->OnBunItemClicked("Egg5");
  std::vector<std::string> names;
  for (GameObject* layer : panel->Layers()) names.push_back(layer->name);
  EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(panel->Layers().back()->GetComponent<UITexture>()->mainTexture->Name(), "Egg5");
}

TEST_F(BurgurStack, ALayerWithoutAPictureStillCountsAsItsItem) {
  Log::Clear();
  panel->OnBunItemClicked("Patty1");
  // No picture exists under this name, yet the layer must still take its 17 units and its place in
  // the order.
  panel->OnBunItemClicked("Mystery");
  panel->OnBunItemClicked("Cheese1");
  EXPECT_EQ(Log::Count("\"BunItems/Mystery\" not found", LogLevel::Warning), 1);
  EXPECT_EQ(LayerYs(panel), (std::vector<float>{27, 44, 61}));
  EXPECT_EQ(panel->Layers()[1]->GetComponent<UITexture>()->mainTexture, nullptr);
  panel->OnDeleteButtonClicked();
  EXPECT_EQ(panel->lastItemName, "Mystery");
}

TEST_F(BurgurStack, MissingSceneReferencesKeepTheGameRunningWithOneLine) {
  Log::Clear();
  BurgurMakingPanel* p = BuildPanel();
  // BuildPanel() returns before the panel's first frame, so references cleared here are already
  // gone when it starts.
  p->bunItems = nullptr;
  p->red = nullptr;
  p->sauceGridItems().resize(5);
  scene.Tick(kStep);
  EXPECT_EQ(Log::Count("BurgurMakingPanel: the scene does not set bunItems, red", LogLevel::Warning), 1);
  EXPECT_EQ(Log::Count("sauceGridItems holds 5 buttons for 8 items", LogLevel::Warning), 1);
  p->OnBunItemClicked("Patty1");
  EXPECT_EQ(p->prefabCounter, 0);
  EXPECT_EQ(Log::Count("cannot add \"Patty1\"", LogLevel::Warning), 1);
  p->OnAlarm();
  // Just over the two seconds an alarm locks the grids; the unlocking has to go through although
  // `red` is null.
  scene.RunFor(2.1);
  EXPECT_TRUE(CollidersOn(p->pattyGridItems()));
}
}  // namespace
