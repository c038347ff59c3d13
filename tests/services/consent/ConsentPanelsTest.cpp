#include "menus/MenuGameFixture.h"
#include "platform/ui/TweenScale.h"
#include "services/GDPRConsent.h"
#include "services/GDPRConsentWithdrawal.h"

namespace {
using S = GameState;

class ConsentPanelsTest : public MenuGame {
 protected:
  GameObject* Card() { return Find(S::GDPRConsentPopup, "PanelContainer"); }
  GameObject* ConsentTick() { return Find(S::GDPRConsentPopup, "Tick"); }
  void OpenWithdrawal() {
    Navigation()->PushPanel(S::GDPRConsentWithdrawalPopup);
    Frames(30);  // its card has scaled in
  }
};

TEST_F(ConsentPanelsTest, FirstStartWaitsOnThePopupWhileItsCardScalesIn) {
  StartGame();
  ASSERT_NE(Card(), nullptr);
  EXPECT_LT(Card()->localScale.x, 1.0f);
  Wait(5);
  EXPECT_EQ(Stack(), (std::vector<S>{S::GDPRConsentPopup}));
  EXPECT_EQ(Live(S::MainMenu), nullptr);
  EXPECT_FLOAT_EQ(Card()->localScale.x, 1.0f);
  EXPECT_FALSE(ConsentTick()->ActiveSelf());
  EXPECT_FALSE(PreferenceStore::Instance().HasKey(GameManager::ADS_ENABLED));
  // A tap beside the card lands on the dim layer, never on anything beneath.
  finger.TapAt({-600, 320});
  EXPECT_EQ(Top(), S::GDPRConsentPopup);
}

// Any stored value but 0 is consent: the main menu comes on the popup's first frame.
TEST_F(ConsentPanelsTest, StoredConsentGoesStraightToTheMainMenu) {
  const struct {
    int stored;
    bool menu;
  } cases[] = {{1, true}, {7, true}, {-1, true}, {0, false}};
  for (const auto& c : cases) {
    StartGame(c.stored);
    EXPECT_EQ(Top(), c.menu ? S::MainMenu : S::GDPRConsentPopup) << "stored " << c.stored;
    EXPECT_EQ(Stack().size(), c.menu ? 2u : 1u) << "stored " << c.stored;
  }
}

TEST_F(ConsentPanelsTest, AgreeWritesAtOnceAndShowsTheMenuOneSecondLater) {
  StartGame();
  Frames(30);
  GameObject* agree = Find(S::GDPRConsentPopup, "Agree");
  const int saves = PreferenceStore::Instance().SaveCount();
  Tap(agree);
  EXPECT_EQ(StoredConsent(), 1);
  EXPECT_EQ(PreferenceStore::Instance().SaveCount(), saves) << "agreeing saves the store itself";
  EXPECT_TRUE(ConsentTick()->ActiveSelf());
  EXPECT_FALSE(agree->GetComponent<TweenScale>()->Enabled()) << "the agree button keeps pulsing";
  const Vector3 stoppedAt = agree->localScale;

  Frames(59);  // the wait started on the release frame: one frame short of a second
  EXPECT_EQ(Top(), S::GDPRConsentPopup);
  EXPECT_EQ(agree->localScale, stoppedAt);
  Frames(1);
  EXPECT_EQ(Stack(), (std::vector<S>{S::GDPRConsentPopup, S::MainMenu}));
}

// The box beside the button looks tickable, so it agrees as well, and stops the same pulse.
TEST_F(ConsentPanelsTest, TheCheckBoxAgreesToo) {
  StartGame();
  Frames(30);
  Tap(S::GDPRConsentPopup, "CheckBox");
  EXPECT_EQ(StoredConsent(), 1);
  EXPECT_TRUE(ConsentTick()->ActiveSelf());
  EXPECT_FALSE(Find(S::GDPRConsentPopup, "Agree")->GetComponent<TweenScale>()->Enabled());
  Wait(1);
  EXPECT_EQ(Top(), S::MainMenu);
}

TEST_F(ConsentPanelsTest, ASecondTapDuringTheWaitIsIgnored) {
  StartGame();
  Frames(30);
  Tap(S::GDPRConsentPopup, "Agree");
  Wait(0.5);
  Tap(S::GDPRConsentPopup, "Agree");
  EXPECT_EQ(scene->RunningRoutines(Live(S::GDPRConsentPopup)), 1) << "the second tap started a second wait";
  Wait(0.5);
  EXPECT_EQ(Top(), S::MainMenu) << "the second tap restarted the wait";
  Wait(2);
  EXPECT_EQ(Stack(), (std::vector<S>{S::GDPRConsentPopup, S::MainMenu}));
}

// The answer is on its way to the file before the wait: quitting during it keeps it.
TEST_F(ConsentPanelsTest, QuittingDuringTheWaitKeepsTheAnswer) {
  StartGame();
  Frames(30);
  Tap(S::GDPRConsentPopup, "Agree");
  Application::Shutdown(*scene);
  scene.reset();
  PreferenceStore::Reload();
  EXPECT_EQ(StoredConsent(), 1);
  Launch();
  EXPECT_EQ(Top(), S::MainMenu);
}

TEST_F(ConsentPanelsTest, WithdrawalWritesZeroAndReturnsToAFreshConsentPopup) {
  StartAtMainMenu();
  Navigation()->PushPanel(S::BurgurMakingPanel);
  Frames(1);
  OpenWithdrawal();
  Manager()->isPaused = true;
  Tap(S::GDPRConsentWithdrawalPopup, "Agree");
  EXPECT_EQ(StoredConsent(), 0);
  EXPECT_FALSE(Manager()->isPaused);
  EXPECT_TRUE(Find(S::GDPRConsentWithdrawalPopup, "Tick")->ActiveSelf());
  EXPECT_EQ(Top(), S::GDPRConsentWithdrawalPopup);

  Frames(59);
  EXPECT_EQ(Top(), S::GDPRConsentWithdrawalPopup);
  Frames(1);
  EXPECT_EQ(Stack(), (std::vector<S>{S::GDPRConsentPopup}));
  for (S gone : {S::MainMenu, S::BurgurMakingPanel, S::GDPRConsentWithdrawalPopup})
    EXPECT_EQ(Live(gone), nullptr) << GameStateName(gone);
  Frames(1);  // the fresh copy's first frame
  ASSERT_NE(Card(), nullptr);
  EXPECT_TRUE(Card()->GetComponent<TweenScale>()->Enabled()) << "the fresh popup does not scale in";
  EXPECT_FALSE(ConsentTick()->ActiveSelf());
  Wait(3);
  EXPECT_EQ(Top(), S::GDPRConsentPopup) << "the withdrawn consent still lets the menu through";

  // And agreeing again goes back to playing.
  Tap(S::GDPRConsentPopup, "Agree");
  Wait(1);
  EXPECT_EQ(Top(), S::MainMenu);
  EXPECT_EQ(StoredConsent(), 1);
}

TEST_F(ConsentPanelsTest, TheCrossClosesAndLeavesTheFlag) {
  for (int stored : {1, 5}) {
    StartGame(stored);
    OpenWithdrawal();
    Manager()->isPaused = true;
    Tap(S::GDPRConsentWithdrawalPopup, "Cross");
    EXPECT_EQ(StoredConsent(), stored);
    EXPECT_FALSE(Manager()->isPaused);
    EXPECT_EQ(Stack(), (std::vector<S>{S::GDPRConsentPopup, S::MainMenu}));
    EXPECT_NE(Live(S::MainMenu), nullptr);
  }
}

// Once confirmed, neither a second confirm nor the cross can cut the return short.
TEST_F(ConsentPanelsTest, TapsAfterConfirmingTheWithdrawalAreIgnored) {
  StartAtMainMenu();
  OpenWithdrawal();
  Tap(S::GDPRConsentWithdrawalPopup, "CheckBox");
  Tap(S::GDPRConsentWithdrawalPopup, "Cross");
  Tap(S::GDPRConsentWithdrawalPopup, "Agree");
  EXPECT_EQ(Top(), S::GDPRConsentWithdrawalPopup);
  Wait(1);
  EXPECT_EQ(Stack(), (std::vector<S>{S::GDPRConsentPopup}));
  EXPECT_EQ(StoredConsent(), 0);
}

// The back key on the main menu pops to the consent popup, which with consent given
// brings the menu straight back; on the consent popup alone it quits.
TEST_F(ConsentPanelsTest, BackKeyOnTheMenuComesStraightBackAndQuitsFromThePopup) {
  StartAtMainMenu();
  BackKey();
  Frames(1);
  EXPECT_EQ(Stack(), (std::vector<S>{S::GDPRConsentPopup, S::MainMenu}));

  StartGame();
  BackKey();
  EXPECT_TRUE(scene->QuitRequested());
}
}  // namespace
