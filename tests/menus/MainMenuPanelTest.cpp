/*
 * Taps the main menu's buttons in the running game and checks where each leads, what it does to
 * the sound and that it clicks. The tests look buttons and icons up in whichever copy of the menu
 * is live at that moment, so the same checks work before and after the menu is rebuilt.
 */
#include "MenuGameFixture.h"
#include "menus/MainMenuPanel.h"

namespace {
using S = GameState;

class MainMenuPanelTest : public MenuGame {
 protected:
  // Reads the icon's own active flag, not its parents', and needs a live menu: Find gives null
  // without one.
  bool Shown(const char* icon) { return Find(S::MainMenu, icon)->ActiveSelf(); }
};

TEST_F(MainMenuPanelTest, EachButtonClicksAndGoesWhereItSays) {
  const struct {
    const char* button;
    std::vector<S> stack;
  } cases[] = {
      {"Play", {S::GDPRConsentPopup, S::MainMenu, S::BurgurMakingPanel}},
      {"Privacy", {S::GDPRConsentPopup, S::MainMenu, S::PrivacyPolicy}},
      {"Feedback", {S::GDPRConsentPopup, S::MainMenu, S::RateUsPopUp}},
      {"MoreGames", {S::GDPRConsentPopup, S::MainMenu}},
  };
  // Each turn relaunches the game, which starts the sound history afresh, so one click is expected
  // per case and not a running total.
  for (const auto& c : cases) {
    StartAtMainMenu();
    Frames(30);
    Tap(S::MainMenu, c.button);
    EXPECT_EQ(Stack(), c.stack) << c.button;
    EXPECT_EQ(Played("ButtonClick"), 1) << c.button;
  }
}

TEST_F(MainMenuPanelTest, TheRatePopupLeavesTheMenuShownBeneath) {
  StartAtMainMenu();
  MainMenuPanel* menu = Live<MainMenuPanel>(S::MainMenu);
  Tap(S::MainMenu, "Feedback");
  // The same pointer means the popup lies over the very copy that was there, neither hidden nor
  // rebuilt.
  EXPECT_EQ(Live<MainMenuPanel>(S::MainMenu), menu);
}

TEST_F(MainMenuPanelTest, SoundSwitchesTheWholeGameAndSwapsTheIcons) {
  StartAtMainMenu();
  EXPECT_TRUE(Shown("MusicOn"));
  EXPECT_FALSE(Shown("MusicOff"));
  Tap(S::MainMenu, "Sound");
  EXPECT_EQ(AudioListener::Volume(), 0);
  EXPECT_FALSE(Shown("MusicOn"));
  EXPECT_TRUE(Shown("MusicOff"));
  Tap(S::MainMenu, "Sound");
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_TRUE(Shown("MusicOn"));
  EXPECT_FALSE(Shown("MusicOff"));
  // The tap that mutes counts too: the history lists what was played, whatever the volume.
  EXPECT_EQ(Played("ButtonClick"), 2);
}

// A fresh copy of the menu shows the sound as it is: muted, then back on.
TEST_F(MainMenuPanelTest, AFreshMenuShowsTheSoundAsItIs) {
  StartAtMainMenu();
  Tap(S::MainMenu, "Sound");
  Tap(S::MainMenu, "Privacy");
  Tap(S::PrivacyPolicy, "Ok");
  EXPECT_EQ(Top(), S::MainMenu);
  EXPECT_EQ(AudioListener::Volume(), 0);
  EXPECT_FALSE(Shown("MusicOn"));
  EXPECT_TRUE(Shown("MusicOff"));
  Tap(S::MainMenu, "Sound");
  Tap(S::MainMenu, "Privacy");
  Tap(S::PrivacyPolicy, "Ok");
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_TRUE(Shown("MusicOn"));
  EXPECT_FALSE(Shown("MusicOff"));
}

TEST_F(MainMenuPanelTest, PrivacyOkStepsBackWithAClick) {
  StartAtMainMenu();
  Tap(S::MainMenu, "Privacy");
  ASSERT_EQ(Top(), S::PrivacyPolicy);
  Tap(S::PrivacyPolicy, "Card/Ok");
  EXPECT_EQ(Stack(), (std::vector<S>{S::GDPRConsentPopup, S::MainMenu}));
  EXPECT_EQ(Played("ButtonClick"), 2);
}
}  // namespace
