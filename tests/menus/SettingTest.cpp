/*
 * Drives the settings bar on a running game screen: the gear slides its buttons out and in, and
 * the tests read back the stack, the volume, the pictures and the clicks. A button in the bar
 * takes taps only once the bar is out, so OpenScreen comes first, then OpenBar, then the tap. The
 * bar is looked up anew at each call, which keeps the helpers usable after a refresh replaces the
 * screen.
 */
#include "ScreenWithBarFixture.h"
#include "menus/Setting.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UITexture.h"

namespace {
using S = GameState;

class SettingTest : public ScreenWithBar {
 protected:
  // Hides the fixture's Bar(), which gives the object and not its component; without the qualifier
  // this would call itself.
  Setting* Bar() { return ScreenWithBar::Bar()->GetComponent<Setting>(); }
  // The gear toggles, so call this on a closed bar only; the wait is 30 frames, enough for the
  // slide to end and the colliders to come on.
  void OpenBar() {
    Tap(BarButton("SettingButton"));
    Wait(0.5);
  }
  std::shared_ptr<Texture> SoundPicture() { return BarButton("Sound")->GetComponent<UITexture>()->mainTexture; }
  // Picture 0 is the muted one and 1 the sounding one; the index is not checked.
  std::shared_ptr<Texture> Picture(int index) { return Bar()->musicImages[index]->mainTexture; }
};

TEST_F(SettingTest, SitsInTheTopRightCornerOfAnyScreenShape) {
  // A portrait window keeps a 900-wide stage across its middle; the gear goes up to the
  // window's own corner, with the making screen's row.
  struct Shape {
    int width, height;
    float gearX, gearY;
  };
  // The gear sits 58 units in from both edges: at 1280x720 that is 640 - 58 = 582 and 360 - 58 =
  // 302. At 720x1280 the 900-wide stage gives 450 - 58 = 392, and the height scales to 1280 * 900
  // / 720 = 1600, so its half is 800.
  for (Shape shape : {Shape{1280, 720, 582, 302}, Shape{960, 720, 422, 302}, Shape{1680, 720, 782, 302},
                      Shape{720, 1280, 392, 800 - 58}}) {
    Screen::SetSize(shape.width, shape.height);
    OpenScreen();
    const Vector3 gear = BarButton("SettingButton")->WorldPosition();
    EXPECT_FLOAT_EQ(gear.x, shape.gearX) << shape.width << "x" << shape.height;
    EXPECT_FLOAT_EQ(gear.y, shape.gearY) << shape.width << "x" << shape.height;
  }
}

TEST_F(SettingTest, TheGearSlidesTheButtonsOutAndBackIn) {
  OpenScreen();
  ASSERT_EQ(Bar()->buttons.size(), 4u);
  GameObject* home = BarButton("Home");
  // The slide's end is relative to the folded place, so it can be added to Home's present position
  // to aim at where Home will stand.
  const Vector3 homeOut = home->GetComponent<TweenPosition>()->to;
  EXPECT_FALSE(Bar()->flag);
  auto drawn = [](const ObjectRef& ref) { return ref->GetComponent<UITexture>()->Enabled(); };
  for (const ObjectRef& ref : Bar()->buttons) EXPECT_FALSE(drawn(ref)) << ref->name << " drawn under the closed gear";
  // While in, the buttons hide behind the gear and take no taps.
  finger.TapAt({home->WorldPosition().x, home->WorldPosition().y + homeOut.y});
  // Had Home taken the tap, the main menu would be on top.
  EXPECT_EQ(Top(), kScreen);

  OpenBar();
  EXPECT_TRUE(Bar()->flag);
  EXPECT_EQ(Played("ButtonClick"), 1);
  for (const ObjectRef& ref : Bar()->buttons) {
    EXPECT_EQ(ref->localPosition, ref->GetComponent<TweenPosition>()->to) << ref->name;
    EXPECT_TRUE(ref->GetComponent<BoxCollider>()->Enabled()) << ref->name;
    EXPECT_TRUE(drawn(ref)) << ref->name;
  }

  Tap(BarButton("SettingButton"));
  Frames(2);
  // Two frames into the slide the buttons must still be drawn; they vanish only once they are in.
  for (const ObjectRef& ref : Bar()->buttons) EXPECT_TRUE(drawn(ref)) << ref->name << " hidden while sliding in";
  Wait(0.5);
  EXPECT_FALSE(Bar()->flag);
  EXPECT_EQ(Played("ButtonClick"), 2);
  for (const ObjectRef& ref : Bar()->buttons) {
    EXPECT_EQ(ref->localPosition, (Vector3{0, 0, 0})) << ref->name;
    EXPECT_FALSE(ref->GetComponent<BoxCollider>()->Enabled()) << ref->name;
    EXPECT_FALSE(drawn(ref)) << ref->name << " still drawn behind the gear";
  }

  // A bar without buttons has nothing to slide and keeps its flag.
  Bar()->buttons.clear();
  Bar()->OnClick();
  EXPECT_FALSE(Bar()->flag);
}

TEST_F(SettingTest, HomeGoesBackToTheMainMenuWithAClick) {
  OpenScreen();
  OpenBar();
  Tap(BarButton("Home"));
  EXPECT_EQ(Stack(), (std::vector<S>{S::GDPRConsentPopup, S::MainMenu}));
  EXPECT_EQ(Played("ButtonClick"), 2);
}

TEST_F(SettingTest, RefreshRebuildsTheCurrentScreenFromItsTemplate) {
  OpenScreen();
  BasePanel* before = Live(kScreen);
  // A marker put on the live copy alone: it can't come back if the screen is really built again
  // from its template.
  scene->CreateObject("BurgerInProgress", before->gameObject());
  OpenBar();
  Tap(BarButton("Refresh"));
  Frames(1);
  const std::vector<S> stack = Stack();
  EXPECT_EQ(stack.back(), kScreen);
  // Consent, main menu, making and this screen: the fresh copy takes the old one's place and is
  // not stacked on it.
  EXPECT_EQ(stack.size(), 4u);
  ASSERT_NE(Live(kScreen), nullptr);
  EXPECT_NE(Live(kScreen), before);
  EXPECT_EQ(Find(kScreen, "BurgerInProgress"), nullptr) << "the old screen's state survived the refresh";
  EXPECT_FALSE(Bar()->flag) << "the fresh bar starts collapsed";
  EXPECT_EQ(Played("ButtonClick"), 2);
}

TEST_F(SettingTest, SoundButtonSwitchesTheWholeGameAndItsPicture) {
  OpenScreen();
  EXPECT_EQ(SoundPicture(), Picture(1));
  // Were the two pictures the same, the checks for a swap below would prove nothing.
  ASSERT_NE(Picture(0), Picture(1));
  OpenBar();
  Tap(BarButton("Sound"));
  EXPECT_EQ(AudioListener::Volume(), 0);
  EXPECT_EQ(SoundPicture(), Picture(0));
  Tap(BarButton("Sound"));
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_EQ(SoundPicture(), Picture(1));
  EXPECT_EQ(Played("ButtonClick"), 3);
}

// Muted from the main menu, the bar shows the muted picture; toggling there un-mutes.
TEST_F(SettingTest, TheBarPictureFollowsAVolumeSetElsewhere) {
  StartAtMainMenu();
  Tap(S::MainMenu, "Sound");
  ASSERT_EQ(AudioListener::Volume(), 0);
  // The screens are pushed by hand because OpenScreen relaunches the game, which would replace the
  // menu that was just muted.
  Navigation()->PushPanel(S::BurgurMakingPanel);
  Navigation()->PushPanel(kScreen);
  Frames(1);
  EXPECT_EQ(SoundPicture(), Picture(0));
  OpenBar();
  Tap(BarButton("Sound"));
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_EQ(SoundPicture(), Picture(1));
}

TEST_F(SettingTest, TheConsentButtonOpensTheWithdrawalPopupSilently) {
  OpenScreen();
  OpenBar();
  // Drops the gear's own click, so the count below covers the Consent tap alone.
  AudioBackend::Current().ClearHistory();
  Tap(BarButton("Consent"));
  EXPECT_EQ(Top(), S::GDPRConsentWithdrawalPopup);
  EXPECT_NE(Live(kScreen), nullptr) << "the popup hid the screen beneath it";
  EXPECT_EQ(Played("ButtonClick"), 0);

  // The camera button's handler has nothing to do on these screens.
  Bar()->OnCameraButtonClicked();
  EXPECT_EQ(Top(), S::GDPRConsentWithdrawalPopup);
}
}  // namespace
