/*
 * Drives the button bar of the selection screen in a running game and checks what its handlers
 * change: the expanded flag, the lock on the menu button, the sound sprites and which optional
 * buttons show. Each test opens the screen through OpenScreen, then taps the menu button, so that
 * collider and lock take part, or calls a handler directly. Slides advance only with frames, so
 * resting positions are compared after a Wait.
 */
#include "MenuGameFixture.h"
#include "menus/BaseButtonsMenu.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"

namespace {
using S = GameState;

// The bar lives on the selection screen, which nothing in the game pushes: the tests do.
class BaseButtonsMenuTest : public MenuGame {
 protected:
  // The flag is set between the two steps on purpose: StartAtMainMenu rebuilds the scene and its
  // manager, and the bar must find the flag already set when its panel is pushed.
  void OpenScreen(bool soundPaused = false) {
    StartAtMainMenu();
    Manager()->isSoundPaused = soundPaused;
    Navigation()->PushPanel(S::SelectionScene);
    Frames(1);
  }
  BaseButtonsMenu* Bar() { return Find(S::SelectionScene, "ButtonsMenu")->GetComponent<BaseButtonsMenu>(); }
  GameObject* Button(const char* name) { return Find(S::SelectionScene, std::string("ButtonsMenu/") + name); }
  // The button keeps a sprite name for each of its states, so all four must agree with the one
  // shown; a stale name would bring the wrong picture back on a change of state.
  void ExpectSoundSprite(const std::string& name) {
    GameObject* sound = Button("SoundButton");
    EXPECT_EQ(sound->GetComponent<UISprite>()->spriteName, name);
    auto* button = sound->GetComponent<UIButton>();
    for (const std::string* s : {&button->normalSprite, &button->hoverSprite, &button->pressedSprite,
                                 &button->disabledSprite})
      EXPECT_EQ(*s, name);
  }
};

TEST_F(BaseButtonsMenuTest, StartsCollapsedWithOnlyTheWantedOptionalButtons) {
  OpenScreen();
  EXPECT_FALSE(Bar()->isMenuExpanded);
  EXPECT_TRUE(Bar()->isEnable);
  EXPECT_TRUE(Button("BackButton")->ActiveSelf()) << "the layout keeps the back button";
  EXPECT_FALSE(Button("NextButton")->ActiveSelf());
  Bar()->showNextButton();
  EXPECT_TRUE(Button("NextButton")->ActiveSelf());
}

// A press locks the menu button until toogleEnable: here the end of the slide calls it.
TEST_F(BaseButtonsMenuTest, APressLocksTheMenuButtonUntilToogleEnable) {
  OpenScreen();
  Tap(Button("MenuButton"));
  // This tap lands while the slide is still running, so it must change nothing: the bar stays
  // expanded and the click is logged once, not twice.
  Tap(Button("MenuButton"));
  EXPECT_TRUE(Bar()->isMenuExpanded);
  EXPECT_FALSE(Bar()->isEnable);
  EXPECT_EQ(Log::Count("Menu Button Clicked"), 1);

  Wait(0.5);
  EXPECT_TRUE(Bar()->isEnable);
  GameObject* home = Button("HomeButton");
  EXPECT_EQ(home->localPosition, home->GetComponent<TweenPosition>()->to);
  Tap(Button("MenuButton"));
  EXPECT_FALSE(Bar()->isMenuExpanded);
  Wait(0.5);
  EXPECT_EQ(home->localPosition, home->GetComponent<TweenPosition>()->from);
  EXPECT_EQ(Log::Count("Menu Button Clicked"), 2);
  // The bar's own handlers neither navigate nor click.
  EXPECT_EQ(Top(), S::SelectionScene);
  EXPECT_EQ(Played("ButtonClick"), 0);
}

TEST_F(BaseButtonsMenuTest, SoundButtonFlipsTheFlagAndEverySpriteName) {
  OpenScreen();
  ExpectSoundSprite(BaseButtonsMenu::kSoundOnSprite);
  Bar()->OnSoundButtonClicked();
  EXPECT_TRUE(Manager()->isSoundPaused);
  ExpectSoundSprite("button_mute");
  EXPECT_TRUE(Button("SoundButton")->GetComponent<TweenScale>()->Enabled()) << "no press animation";
  Bar()->OnSoundButtonClicked();
  EXPECT_FALSE(Manager()->isSoundPaused);
  ExpectSoundSprite("button_sound");
  EXPECT_EQ(AudioListener::Volume(), 1) << "the bar's sound flag is not the game's volume";

  OpenScreen(true);
  ExpectSoundSprite("button_mute");
}

TEST_F(BaseButtonsMenuTest, HomeAndReplayOnlyAnimateAndLog) {
  OpenScreen();
  Wait(0.5);
  GameObject* home = Button("HomeButton");
  auto* press = home->GetComponent<TweenScale>();
  Bar()->OnHomeButtonClicked();
  EXPECT_TRUE(press->Enabled());
  // No frame runs between the handler and this check, so the handler itself must put the scale
  // back to the tween's start.
  EXPECT_FLOAT_EQ(home->localScale.x, press->from.x) << "the press animation did not restart";
  Bar()->OnReplayButtonClicked();
  EXPECT_EQ(Log::Count("Home Button Clicked"), 1);
  EXPECT_EQ(Log::Count("Replay Button Clicked"), 1);
  EXPECT_EQ(Top(), S::SelectionScene);
}

// Switched off while out: collapses if the menu button is free, stays out if it is locked.
TEST_F(BaseButtonsMenuTest, SwitchingOffCollapsesOnlyWhenTheMenuButtonIsFree) {
  const struct {
    bool locked;
    bool staysExpanded;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& c : cases) {
    OpenScreen();
    Bar()->OnMenuButtonClicked();
    Wait(0.5);
    // The slide's end has already freed the button, so one more flip turns isEnable from true to
    // false and locks it with the bar at rest.
    if (c.locked) Bar()->toogleEnable();
    ASSERT_EQ(Bar()->isEnable, !c.locked);
    // Shown here so that switching off has something to hide; the next button must go in both
    // cases, locked or free.
    Bar()->showNextButton();
    Find(S::SelectionScene, "ButtonsMenu")->SetActive(false);
    EXPECT_EQ(Bar()->isMenuExpanded, c.staysExpanded) << "locked " << c.locked;
    EXPECT_FALSE(Button("NextButton")->ActiveSelf());
    EXPECT_TRUE(Button("BackButton")->ActiveSelf());
  }
}
}  // namespace
