/*
 * Checks the rate popup: how taps fill the star row, how closing it opens eating on the screen
 * beneath, and how its store and mail links pass through the grown-up gate. Most tests lay the
 * popup over the small game's eating screen; one opens it from the main menu, where there is
 * nothing to eat. A link goes from a button to the gate and, once that is answered, to the link
 * handler, and the rating is stored only after the store page has opened.
 */
#include <string>

#include "ScreenWithBarFixture.h"
#include "SpokenLanguage.h"
#include "core/Constants.h"
#include "menus/RateScript.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/device/GateTestSupport.h"
#include "platform/ui/UIInputSystem.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"

namespace {
using S = GameState;

class RateScriptTest : public ScreenWithBar {
 protected:
  RateScript* Rate() { return Live<RateScript>(S::RateUsPopUp); }
  void OpenOverScreen() {
    OpenScreen();
    Navigation()->PushPanel(S::RateUsPopUp);
    Wait(0.6);  // its card has scaled in
  }
  // Counts the full pictures in the row. A star with any third picture fails the check instead of
  // passing as an empty one.
  int FullStars() {
    int full = 0;
    for (const ObjectRef& star : Rate()->Stars()) {
      auto picture = star->GetComponent<UITexture>()->mainTexture;
      EXPECT_TRUE(picture == Rate()->fullStar || picture == Rate()->emptyStar) << star->name;
      full += picture == Rate()->fullStar;
    }
    return full;
  }
  // Eating needs both parts, the camera that paints and the collider that takes the finger, so one
  // alone does not count as open.
  bool EatingOpen() { return PaintCamera()->Enabled() && PaintCollider()->Enabled(); }
  // A tap on the burger reaches its surface (the paint surface asks the same hit test).
  bool PaintSurfaceBites() {
    // Enabled parts are not enough here: the surface must also be what the hit test finds at the
    // screen's middle, which fails while something else lies over it.
    auto* ui = scene->GetSystem<UIInputSystem>();
    return EatingOpen() && ui && ui->HitTest({0, 0}) == PaintCollider()->gameObject();
  }
  static std::string StorePage() {
    return std::string(Settings::STORE_WEB_LINK) + "?id=" + Settings::GAME_BUNDLE_ID;
  }
};

TEST_F(RateScriptTest, StarsAreTheRowsChildrenInOrder) {
  OpenOverScreen();
  ASSERT_EQ(Rate()->Stars().size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Rate()->Stars()[i]->name, std::to_string(i + 1));
  EXPECT_EQ(FullStars(), 0);
}

// The last star tapped decides how many are full, whatever came before.
TEST_F(RateScriptTest, TappedStarsFillTheRowUpToTheLastOne) {
  // Going down matters as much as going up: taps on 3 and then 1 leave one full star, so the later
  // tap must empty stars 2 and 3 again. Tapping 5 twice leaves five, so a repeated tap is no
  // toggle.
  const struct {
    std::vector<std::string> taps;
    int full;
  } cases[] = {{{"3"}, 3}, {{"3", "1"}, 1}, {{"5"}, 5}, {{"2", "4"}, 4}, {{"5", "5"}, 5}};
  for (const auto& c : cases) {
    OpenOverScreen();
    for (const std::string& star : c.taps) Tap(S::RateUsPopUp, "Stars/" + star);
    EXPECT_EQ(FullStars(), c.full) << c.taps.back();
    EXPECT_EQ(Played("ButtonClick"), static_cast<int>(c.taps.size()));
    EXPECT_EQ(Top(), S::RateUsPopUp) << "a star closed the popup";
  }
}

TEST_F(RateScriptTest, ABadStarNameOrNumberIsLoggedAndChangesLittle) {
  OpenOverScreen();
  Tap(S::RateUsPopUp, "Stars/2");
  // The name "two" cannot be read as a number, so the handler warns and the two full stars stay.
  // The extra child does not join the row either: the warning below still speaks of a row of 5.
  GameObject* odd = scene->CreateObject("two", Find(S::RateUsPopUp, "Stars"));
  Rate()->btnStarClicked(odd);
  EXPECT_EQ(FullStars(), 2);
  EXPECT_EQ(Log::Count("not by its number", LogLevel::Warning), 1);
  // A number past the end fills the whole row and logs a warning; it must not reach beyond the
  // fifth star.
  Rate()->Enable(9);
  EXPECT_EQ(FullStars(), 5);
  EXPECT_EQ(Log::Count("star 9 of a row of 5", LogLevel::Warning), 1);
}

TEST_F(RateScriptTest, NotNowOpensEatingBeneathAndStoresNothing) {
  OpenOverScreen();
  ASSERT_FALSE(PaintCamera()->Enabled());
  Tap(S::RateUsPopUp, "NotNow");
  EXPECT_EQ(Top(), kScreen);
  EXPECT_TRUE(EatingOpen());
  EXPECT_FALSE(PreferenceStore::Instance().HasKey("isRateDone"));
  EXPECT_TRUE(links->Opened().empty());
  EXPECT_EQ(Played("ButtonClick"), 1);
}

TEST_F(RateScriptTest, OverTheMainMenuTheButtonsOnlyClose) {
  for (const char* button : {"NotNow", "Rate"}) {
    StartAtMainMenu();
    Tap(S::MainMenu, "Feedback");
    Wait(0.6);
    Tap(S::RateUsPopUp, button);
    EXPECT_EQ(Stack(), (std::vector<S>{S::GDPRConsentPopup, S::MainMenu})) << button;
    // There is no paint surface under the main menu, so closing the popup here must not go looking
    // for one and complain.
    EXPECT_EQ(Log::Count("paint surface", LogLevel::Warning), 0) << button;
  }
}

// Stands for a device that refuses every link, so the path after a failed open can be tested.
class FailingLinks : public LinkHandler {
 public:
  bool Open(const std::string&) override { return false; }
};

// With no star tapped, Rate opens the store (its web page on a desktop) once a grown-up has
// answered the gate, and only then records it.
TEST_F(RateScriptTest, RateOpensTheStorePageBehindTheGateAndRecordsIt) {
  OpenOverScreen();
  // Taken after the popup is up, so that saves made while starting the game do not count against
  // the Rate button.
  const int saves = PreferenceStore::Instance().SaveCount();
  Tap(S::RateUsPopUp, "Rate");
  EXPECT_EQ(Top(), kScreen);
  // The popup is already gone while the gate asks, so opening the link and storing the rating must
  // work without it.
  EXPECT_EQ(Rate(), nullptr);
  ASSERT_TRUE(gate::Asking());
  EXPECT_TRUE(links->Opened().empty()) << "the link left before the gate was answered";
  EXPECT_FALSE(PreferenceStore::Instance().HasKey("isRateDone"));
  for (GameObject* key : gate::Keys(true)) Tap(key);
  EXPECT_FALSE(gate::Showing());
  ASSERT_EQ(links->Opened().size(), 1u);
  EXPECT_EQ(links->Opened()[0], StorePage());
  EXPECT_EQ(PreferenceStore::Instance().GetInt("isRateDone"), 1);
  // The key is set in the store but not written out by the button: the save count must not move.
  EXPECT_EQ(PreferenceStore::Instance().SaveCount(), saves) << "Rate saves the store itself";
  EXPECT_TRUE(EatingOpen());
}

// A wrong answer, the cross and the back key each close the gate: nothing opens, nothing is
// recorded, and a tap on the burger bites again.
TEST_F(RateScriptTest, AClosedGateOpensNothingAndLeavesEatingUsable) {
  for (const char* way : {"wrong", "cross", "back"}) {
    OpenOverScreen();
    // Each way out begins with a new game and an open gate, so what one way leaves behind cannot
    // help the next.
    Tap(S::RateUsPopUp, "Rate");
    ASSERT_TRUE(gate::Asking()) << way;
    ASSERT_FALSE(PaintSurfaceBites()) << "the burger bit through the gate";
    if (std::string(way) == "wrong")
      for (GameObject* key : gate::Keys(false)) Tap(key);
    else if (std::string(way) == "cross")
      Tap(gate::Part("Close"));
    else
      BackKey();
    EXPECT_FALSE(gate::Showing()) << way;
    // The gate must use up the back key. If the key also reached the navigation, the making screen
    // would be on top instead.
    EXPECT_EQ(Top(), kScreen) << "the back key also stepped the game back: " << way;
    EXPECT_TRUE(links->Opened().empty()) << way;
    EXPECT_FALSE(PreferenceStore::Instance().HasKey("isRateDone")) << way;
    EXPECT_TRUE(PaintSurfaceBites()) << way;
  }
}

// A desktop that cannot open the store page tells the grown-up, and the rating stays undone.
TEST_F(RateScriptTest, AFailedOpenIsShownAndNotRecorded) {
  // This takes the place of the recorder that `links` points to, so the test checks only the gate
  // and the store. SetUp installs a new recorder for the next test.
  LinkHandler::SetCurrent(std::make_unique<FailingLinks>());
  OpenOverScreen();
  Tap(S::RateUsPopUp, "Rate");
  for (GameObject* key : gate::Keys(true)) Tap(key);
  ASSERT_TRUE(gate::Showing());
  // The gate stays up after the right answer and turns to its notice page, which the grown-up has
  // to close.
  EXPECT_EQ(gate::Showing()->Showing(), GrownUpGate::Page::Notice);
  EXPECT_EQ(gate::Showing()->noticeLabel->text, GrownUpTexts::kLinkFailed);
  EXPECT_FALSE(PreferenceStore::Instance().HasKey("isRateDone"));
  Tap(gate::Part("Close"));
  EXPECT_FALSE(gate::Showing());
}

TEST_F(RateScriptTest, SwitchedOffLinksOpenNoGateAndNothingElse) {
  GrownUpSwitches::Set({.links = false});
  OpenOverScreen();
  Tap(S::RateUsPopUp, "Rate");
  // The switches are static and outlast the game, so they go back to their defaults at once,
  // before the checks, and later tests find links on.
  GrownUpSwitches::Set({});
  EXPECT_FALSE(gate::Showing());
  EXPECT_TRUE(links->Opened().empty());
  EXPECT_FALSE(PreferenceStore::Instance().HasKey("isRateDone"));
  EXPECT_TRUE(EatingOpen());
}

// The back key pops the popup through the navigation: eating must open all the same.
TEST_F(RateScriptTest, TheBackKeyAlsoOpensEating) {
  OpenOverScreen();
  // Consent popup, main menu, making, eating and the rate popup: one step back takes off only the
  // popup.
  ASSERT_EQ(Stack().size(), 5u);
  BackKey();
  EXPECT_EQ(Top(), kScreen);
  EXPECT_TRUE(EatingOpen());
  EXPECT_FALSE(PreferenceStore::Instance().HasKey("isRateDone"));
}

// Letters, digits and - . _ ~ * ( ) pass unchanged; other bytes become % and two lower-case hex
// digits. A space is %20 and never +, while a real + becomes %2b. Text is taken byte by byte, so
// the two bytes of an accented letter give two escapes, as in caf%c3%a9.
TEST_F(RateScriptTest, EscapingFollowsTheLinkRule) {
  const struct {
    std::string text, escaped;
  } cases[] = {
      {"Deficiencies in Zestora", "Deficiencies%20in%20Zestora"},
      {"Hello! Following is what is think can improve the game Zestora\n",
       "Hello%21%20Following%20is%20what%20is%20think%20can%20improve%20the%20game%20Zestora%0a"},
      {"a+b c", "a%2bb%20c"},
      {"-._~*()AZaz09", "-._~*()AZaz09"},
      {"@\"&;:<>=?'/\\!#%+$,{}|^[]`", "%40%22%26%3b%3a%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
      {"tab\there\x7f", "tab%09here%7f"},
      {"caf\xc3\xa9", "caf%c3%a9"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RateScript::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(RateScriptTest, TheMailButtonWritesToTheFeedbackMailbox) {
  OpenOverScreen();
  Tap(S::RateUsPopUp, "Mail");
  EXPECT_TRUE(links->Opened().empty());
  for (GameObject* key : gate::Keys(true)) Tap(key);
  ASSERT_EQ(links->Opened().size(), 1u);
  EXPECT_EQ(links->Opened()[0],
            std::string("mailto:") + Settings::FEEDBACK_MAILBOX + "?subject=Deficiencies%20in%20" +
                Constants::GAME_NAME + "&body=Hello%21%20Following%20is%20what%20is%20think%20can%20improve%20the%20game%20" +
                Constants::GAME_NAME + "%0a");
  // Unlike Rate, the mail button leaves the popup open, so the stars can still be tapped
  // afterwards.
  EXPECT_EQ(Top(), S::RateUsPopUp);
}
// The mail follows the language: its UTF-8 is escaped byte by byte like any other text.
TEST_F(RateScriptTest, TheMailIsWrittenInTheGameLanguage) {
  // The language is chosen before the game starts, so that the panels and the gate are built with
  // it. The assert ends the test early if another language is in use, as the texts below would
  // then not match.
  SpokenLanguage polish("pl");
  ASSERT_EQ(polish.used, "pl");
  OpenOverScreen();
  Tap(S::RateUsPopUp, "Mail");
  ASSERT_TRUE(gate::Asking());
  EXPECT_EQ(gate::Showing()->gameObject()->FindChild("Title")->GetComponent<UILabel>()->text, "Dla dorosłych");
  for (GameObject* key : gate::Keys(true)) Tap(key);
  ASSERT_EQ(links->Opened().size(), 1u);
  EXPECT_EQ(links->Opened()[0],
            std::string("mailto:") + Settings::FEEDBACK_MAILBOX + "?subject=Co%20poprawi%c4%87%20w%20grze%20Zestora" +
                "&body=Dzie%c5%84%20dobry%21%20Oto%2c%20co%20moim%20zdaniem%20mo%c5%bcna%20poprawi%c4%87%20w%20grze%20"
                "Zestora%3a%0a");
}
}  // namespace
