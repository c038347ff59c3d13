// The back key right after the add-on screen's Next, at every frame until the eating screen is
// well up: the child lands on the making screen or on a whole eating screen, never on an
// eating screen without its picture.
#include <gtest/gtest.h>

#include "../../menus/MenuGameFixture.h"
#include "platform/ui/UIDrawSystem.h"
#include "serving/AddOnPanel.h"
#include "serving/BurgurEatingPanel.h"

namespace {
class NextThenBack : public MenuGame {
 protected:
  // Drawn frames: Next photographs one.
  void BuildScene(Scene& s) override {
    s.AddSystem(std::make_unique<UIDrawSystem>(&platform.platform.FrameCanvas()));
    BuildGameScene(s);
  }
  // The back key goes down in the frame the finger's next frame runs in, when asked.
  TestFinger backFinger{[this]() -> Scene& { return *scene; },
                        [this] {
                          scene->input.backKeyDown = backWithNextFrame;
                          backWithNextFrame = false;
                          scene->Tick(kStep);
                          scene->input = {};
                        }};
  bool backWithNextFrame = false;

  void ToAddOnScreen() {
    Tap(GameState::MainMenu, "Play");
    Wait(1);
    Tap(GameState::BurgurMakingPanel, "Bun");
    Wait(1);
    Tap(GameState::BurgurMakingPanel, "BunGrid/0.0");
    Wait(1.5);
    Tap(GameState::BurgurMakingPanel, "Next");
    Wait(0.5);
    ASSERT_EQ(Top(), GameState::AddOnPanel);
  }
};

TEST_F(NextThenBack, LandsOnMakingOrOnAWholeEatingScreenAtEveryFrame) {
  bool sawMaking = false, sawEating = false;
  for (int offset = 0; offset <= 10; ++offset) {
    SCOPED_TRACE("back " + std::to_string(offset) + " frames after Next");
    StartAtMainMenu();
    PreferenceStore::Instance().SetInt("isRateDone", 1);  // no rate popup: back leaves the eating screen
    ToAddOnScreen();
    ASSERT_TRUE(backFinger.Press("AddOnPanel/Next"));
    bool onEating = false;
    // Every frame that ends on the eating screen ends on a whole one: its picture is there.
    auto look = [&] {
      if (Top() != GameState::BurgurEatingPanel) return;
      onEating = true;
      EXPECT_NE(Manager()->burgurImage, nullptr) << "an eating screen without its picture";
    };
    backWithNextFrame = offset == 0;  // 0: the back key in the very frame Next is clicked
    ASSERT_TRUE(backFinger.Release("AddOnPanel/Next"));
    look();
    for (int frame = 1; frame <= offset; ++frame) {
      if (frame == offset)
        BackKey();
      else
        Frames(1);
      look();
    }
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      look();
    }
    if (onEating) {
      // The eating screen came up before the back key reached it; the key then closed what
      // lay over it (a card) or stepped back to a fresh add-on screen, as it does from there.
      sawEating = true;
      EXPECT_TRUE(Top() == GameState::BurgurEatingPanel || Top() == GameState::AddOnPanel) << GameStateName(Top());
    } else {
      sawMaking = true;
      EXPECT_EQ(Top(), GameState::BurgurMakingPanel);
      EXPECT_EQ(Stack().size(), 3u);
    }
    for (const LogLine& line : Log::Lines())
      EXPECT_EQ(line.level, LogLevel::Info) << line.text;
  }
  EXPECT_TRUE(sawMaking && sawEating) << "the offsets cover both sides of the eating screen's opening";
}

// Once the eating screen is up, it holds the photo Next took.
TEST_F(NextThenBack, EatingOpensWithThePhotoWhenNothingComesBetween) {
  StartAtMainMenu();
  PreferenceStore::Instance().SetInt("isRateDone", 1);
  ToAddOnScreen();
  Tap(GameState::AddOnPanel, "Next");
  Wait(0.5);
  ASSERT_EQ(Top(), GameState::BurgurEatingPanel);
  ASSERT_NE(Manager()->burgurImage, nullptr);
}
}  // namespace
