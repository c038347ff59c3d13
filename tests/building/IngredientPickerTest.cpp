/*
 * Checks how the panel starts and which ingredient buttons can be tapped: the reset on its first
 * frame, the switch between the eight side grids, and the collider locks set by an alarm or by
 * OnBurgurTopRem(). Handlers are called directly, so a disabled collider does not stop a call, and
 * the tests read the colliders' state instead. The alarm's lock ends through a delayed call, which
 * makes the running total of the RunFor times significant.
 */
#include <gtest/gtest.h>

#include "MakingFixture.h"
#include "platform/engine/Log.h"

namespace {
using making_test::MakingFixture;
using Clips = std::vector<std::string>;

class IngredientPicker : public MakingFixture {};

TEST_F(IngredientPicker, StartUpResetsTheRunAndSwitchesOffEveryCatalogueMarker) {
  // A leftover value from an earlier run, set before the panel's first frame so that the reset has
  // something to undo.
  manager->newPos = {5, 400};
  BurgurMakingPanel* p = BuildPanel();
  GameObject* strip = p->categories[0]->ParentObject();
  // Changed between building and starting, so that x, y and z each show whether the start-up
  // overwrites them.
  strip->localPosition = {300, 250, 7};
  scene.Tick(kStep);
  EXPECT_EQ(manager->newPos, (Vector2{0, 27}));
  EXPECT_EQ(p->prefabCounter, 0);
  int markersOff = 0;
  // Child 0 of a button is its marker. The bun grid is left out because its markers stay on, as
  // the loop after this one checks.
  for (const auto* grid : {&p->sauceGridItems(), &p->letuceGridItems(), &p->CheeseGridItems(), &p->baconGridItems(),
                           &p->eggGridItems(), &p->pattyGridItems(), &p->veggiesGridItems()})
    for (const ObjectRef& button : *grid) markersOff += button->Child(0)->ActiveSelf() ? 0 : 1;
  EXPECT_EQ(markersOff, 58);
  for (const ObjectRef& bun : p->bunGridItems()) EXPECT_TRUE(bun->Child(0)->ActiveSelf()) << bun->name;

  // The strip moves to x = -160 keeping its y, loses its z, and lays out all eight buttons.
  EXPECT_EQ(strip->localPosition, (Vector3{-160, 250, 0}));
  const float cell = strip->GetComponent<UIGrid>()->cellWidth;
  ASSERT_EQ(p->categories.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(p->categories[i]->ActiveSelf());
    EXPECT_EQ(p->categories[i]->localPosition.x, cell * float(i)) << i;
  }
}

TEST_F(IngredientPicker, EachCategoryShowsItsOwnGridSlidingInWithTheButtonSound) {
  BurgurMakingPanel* p = StartedPanel();
  using Handler = void (BurgurMakingPanel::*)();
  // The number is the index in sideGrids of the grid that the handler must show while the other
  // seven are off.
  const std::vector<std::pair<Handler, int>> table = {
      {&BurgurMakingPanel::OnBunButtonClicked, 0},     {&BurgurMakingPanel::OnEggButtonClicked, 1},
      {&BurgurMakingPanel::OnVeggiesButtonClicked, 2}, {&BurgurMakingPanel::OnBaconButtonClicked, 3},
      {&BurgurMakingPanel::OnPattyButtonClicked, 4},   {&BurgurMakingPanel::OnSauceButtonClicked, 5},
      {&BurgurMakingPanel::OnLettuceButtonClicked, 6}, {&BurgurMakingPanel::OnCheeseButtonClicked, 7},
  };
  // Puts one layer on the stack, so the checks after the loop can prove that switching categories
  // leaves it alone: one layer and newPos.y = 27 + 17 = 44.
  p->OnBunItemClicked("Patty3");
  Sounds();
  for (auto [handler, shown] : table) {
    SCOPED_TRACE(shown);
    for (int twice = 0; twice < 2; ++twice) {  // the grid already shown slides in again
      scene.RunFor(0.6);  // the slide before has ended
      (p->*handler)();
      for (int i = 0; i < 8; ++i) EXPECT_EQ(p->sideGrids[i]->ActiveSelf(), i == shown) << i;
      const auto* slide = p->sideGrids[shown]->GetComponent<TweenPosition>();
      // The handler itself moves the grid back to the start of its slide; without that a repeated
      // tap would leave it standing at the end.
      EXPECT_EQ(p->sideGrids[shown]->localPosition.y, slide->from.y) << "back at the tween's start";
      EXPECT_EQ(Sounds(), (Clips{"Button"}));
      scene.Tick(kStep);
      // One frame later the grid must be strictly between both ends, which shows that the slide is
      // really running.
      float y = p->sideGrids[shown]->localPosition.y;
      EXPECT_GT(y, slide->from.y);
      EXPECT_LT(y, slide->to.y);
    }
  }
  EXPECT_EQ(p->prefabCounter, 1);
  EXPECT_EQ(manager->newPos.y, 44);
}

TEST_F(IngredientPicker, AlarmLocksAllButTheSaucesForTwoSecondsFromTheFirstAlarm) {
  BurgurMakingPanel* p = StartedPanel();
  p->OnBunItemClicked("0.0");
  Sounds();
  p->OnBunItemClicked("Patty1");  // closed burger: alarm
  EXPECT_EQ(Sounds(), (Clips{"Alarm"}));
  // Sauces are left out because an alarm does not lock them. `unlocked` is a check of its own,
  // since "not locked" would also hold when just one grid had been released.
  auto locked = [&] {
    return CollidersOff(p->bunGridItems()) && CollidersOff(p->eggGridItems()) && CollidersOff(p->veggiesGridItems()) &&
           CollidersOff(p->baconGridItems()) && CollidersOff(p->pattyGridItems()) && CollidersOff(p->letuceGridItems()) &&
           CollidersOff(p->CheeseGridItems());
  };
  auto unlocked = [&] {
    return CollidersOn(p->bunGridItems()) && CollidersOn(p->eggGridItems()) && CollidersOn(p->veggiesGridItems()) &&
           CollidersOn(p->baconGridItems()) && CollidersOn(p->pattyGridItems()) && CollidersOn(p->letuceGridItems()) &&
           CollidersOn(p->CheeseGridItems());
  };
  EXPECT_TRUE(locked());
  EXPECT_TRUE(CollidersOn(p->sauceGridItems()));
  EXPECT_TRUE(p->delButton->GetComponent<TweenScale>()->Enabled());
  EXPECT_TRUE(p->delButton->GetComponent<TweenRotation>()->Enabled());
  EXPECT_TRUE(p->red->Enabled());
  scene.RunFor(0.1);
  EXPECT_GT(p->red->gameObject()->GetComponent<UIWidget>()->Alpha(), 0) << "the red flash shows";

  // Brings the time since the first alarm to 1.0 s, so its end is due at 2.0 s and that of the
  // next alarm at 3.0 s.
  scene.RunFor(0.9);
  p->OnBunItemClicked("Sauce4");  // sauces stay tappable and raise the alarm once more
  EXPECT_EQ(Sounds(), (Clips{"Alarm"}));
  EXPECT_EQ(DelayedCall::Pending(p), 2);
  scene.RunFor(0.9);
  // At 1.9 s the lock still holds; the step after this reaches 2.0 s, where the first end call
  // releases everything without waiting for the second alarm.
  EXPECT_TRUE(locked());
  scene.RunFor(0.1);  // two seconds after the first alarm
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(p->delButton->GetComponent<TweenScale>()->Enabled());
  EXPECT_FALSE(p->delButton->GetComponent<TweenRotation>()->Enabled());
  EXPECT_FALSE(p->red->Enabled());
  // Stopping the flash must also clear its alpha, or the red would stay on screen at whatever
  // strength it had reached.
  EXPECT_EQ(p->red->gameObject()->GetComponent<UIWidget>()->Alpha(), 0);
  EXPECT_EQ(DelayedCall::Pending(p), 1);
  scene.RunFor(1.0);  // the second end call finds everything already unlocked
  EXPECT_TRUE(unlocked());
  EXPECT_EQ(DelayedCall::Pending(p), 0);
  EXPECT_EQ(p->prefabCounter, 1);
}

TEST_F(IngredientPicker, TopRemKeepsOnlyTheTopBunsSelectable) {
  BurgurMakingPanel* p = StartedPanel();
  Log::Clear();
  p->OnBunItemClicked("Patty1");
  p->OnBunItemClicked("Egg1");
  p->OnBurgurTopRem();
  // Buttons 0, 3, 6 and 9 keep their colliders. The upper bound matters as well: a later multiple
  // of three, such as 12, has to be off.
  for (size_t i = 0; i < p->bunGridItems().size(); ++i)
    EXPECT_EQ(p->bunGridItems()[i]->GetComponent<BoxCollider>()->Enabled(), i % 3 == 0 && i <= 9)
        << p->bunGridItems()[i]->name;
  EXPECT_TRUE(CollidersOff(p->eggGridItems()) && CollidersOff(p->veggiesGridItems()) &&
              CollidersOff(p->baconGridItems()) && CollidersOff(p->pattyGridItems()) &&
              CollidersOff(p->letuceGridItems()) && CollidersOff(p->CheeseGridItems()));
  EXPECT_TRUE(CollidersOn(p->sauceGridItems()));
  EXPECT_EQ(Log::Count("2", LogLevel::Info), 1);
  // Lifts the lock at once, with no scene time passing in between.
  p->OnDeleteButtonStable();
  EXPECT_TRUE(CollidersOn(p->bunGridItems()) && CollidersOn(p->pattyGridItems()));
}
}  // namespace
