// The house adapters in the scene as the game builds them, over a fixture screen with a button
// of its own, drawn through a recording canvas with stand-in pictures.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GameState.h"
#include "core/SoundManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Input.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UITestSupport.h"
#include "scene/AdObjects.h"
#include "services/AdvertisementManager.h"
#include "services/HouseBannerAd.h"
#include "services/HouseInterstitialAd.h"

namespace {
class TapCounter : public Component {
  DECLARE_COMPONENT(TapCounter)
 public:
  int taps = 0;
  void OnTap() { ++taps; }
};
void TapCounter::VisitHandles(HandleVisitor&) {}

// Stands for the navigation: counts the back keys the game itself gets to see.
class BackKeyProbe : public Component {
  DECLARE_COMPONENT(BackKeyProbe)
 public:
  int seen = 0;
  void Update() override { seen += Input::BackKeyDown() ? 1 : 0; }
};
void BackKeyProbe::VisitHandles(HandleVisitor&) {}

class HouseAdsTest : public uitest::UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    for (const char* p : {"Ads/HouseAd1", "Ads/HouseAd2"}) WritePicture(p, 1000, 620);
    WritePicture("UI/Close", 128, 128);
    WritePicture("UI/Screen", 400, 400);
  }

  // A popup-depth screen with one big button in the middle, then the ad objects.
  void Build() {
    GameObject* screen = scene.CreateObject("Screen");
    screen->AddComponent<UIPanel>()->depth = 10;
    GameObject* button = scene.CreateObject("GameButton", screen);
    auto* sprite = button->AddComponent<UISprite>();
    sprite->SetSpriteName("Screen");
    sprite->width = sprite->height = 400;
    button->AddComponent<BoxCollider>();
    counter = button->AddComponent<TapCounter>();
    button->AddComponent<UIButton>()->onClick = {Binding::Of(counter, &TapCounter::OnTap)};
    BuildAdObjects(scene);
    scene.Tick(kStep);  // the manager's first frame: sort and initialise
    manager = AdvertisementManager::Instance();
    ASSERT_NE(manager, nullptr);
    interstitial = scene.FindObjectOfType<HouseInterstitialAd>();
    ASSERT_NE(interstitial, nullptr);
  }
  Vector2 CloseCentre() const {
    Rect r = interstitial->closeButton->GetComponent<UISprite>()->WorldBounds();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  bool Drawn(const std::string& texture) const {
    for (const auto& call : canvas.calls)
      if (call.texture == texture) return true;
    return false;
  }
  TapCounter* counter = nullptr;
  AdvertisementManager* manager = nullptr;
  HouseInterstitialAd* interstitial = nullptr;
};

TEST_F(HouseAdsTest, TheInterstitialCoversTheGameSwallowsTapsAndClosesWithItsCrossAfterTheDelay) {
  Build();
  finger.TapAt({0, 0});
  ASSERT_EQ(counter->taps, 1);  // the fixture's button works before the ad

  EXPECT_TRUE(interstitial->configuration.AdReady());
  manager->ShowAd(eAdsLoop::GAMEOVER);
  EXPECT_FALSE(interstitial->configuration.AdReady());
  // A paused game still gets its cross: the delay runs on real time.
  scene.clock.timeScale = 0;
  scene.Tick(kStep);
  ASSERT_TRUE(interstitial->IsShowing());
  EXPECT_TRUE(Drawn("HouseAd1"));
  // The card draws after (over) the screen's button.
  size_t screenAt = 0, cardAt = 0;
  for (size_t i = 0; i < canvas.calls.size(); ++i) {
    if (canvas.calls[i].texture == "Screen") screenAt = i;
    if (canvas.calls[i].texture == "HouseAd1") cardAt = i;
  }
  EXPECT_GT(cardAt, screenAt);
  EXPECT_FALSE(interstitial->closeButton->ActiveSelf());

  finger.TapAt({0, 0});
  finger.TapAt({-500, 300});  // outside the picture, on the dimmed backdrop
  EXPECT_EQ(counter->taps, 1);

  scene.RunFor(interstitial->closeDelay - 0.2);
  EXPECT_FALSE(interstitial->closeButton->ActiveSelf());
  // A loop that sleeps while nothing moves wakes for the cross, paused or hidden.
  const double due = scene.SecondsUntilDue();
  EXPECT_GT(due, 0);
  EXPECT_LE(due, 0.2);
  scene.RunFor(0.5);
  ASSERT_TRUE(interstitial->closeButton->ActiveSelf());
  EXPECT_GE(interstitial->closeButton->GetComponent<UISprite>()->width, 64);

  finger.TapAt(CloseCentre());
  scene.Tick(kStep);
  EXPECT_FALSE(interstitial->IsShowing());
  EXPECT_FALSE(Drawn("HouseAd1"));
  finger.TapAt({0, 0});
  EXPECT_EQ(counter->taps, 2);  // the game answers again

  // Closing loaded the next picture; it is reported once the cap has passed (below).
  EXPECT_FALSE(interstitial->configuration.AdReady());
}

// A card, then none until a few minutes and two new games have gone by; a game is an eating
// screen reached from elsewhere, not the same one seen again from beneath a popup.
TEST_F(HouseAdsTest, AfterACardTheNextWaitsForMinutesAndTwoGames) {
  Build();
  WritePicture("UI/Play", 240, 240);
  auto game = [&] {
    interstitial->OnGameStateChanged(GameState::BurgurMakingPanel);
    interstitial->OnGameStateChanged(GameState::BurgurEatingPanel);
    manager->ShowAd(eAdsLoop::GAMEOVER);
    scene.Tick(kStep);
    bool shown = interstitial->IsShowing();
    if (shown) interstitial->OnPlayClicked();
    scene.Tick(kStep);
    return shown;
  };
  EXPECT_TRUE(game()) << "the first game has its card";
  EXPECT_FALSE(game()) << "one game later";
  scene.RunFor(interstitial->capSeconds);
  EXPECT_FALSE(interstitial->configuration.AdReady()) << "minutes later, but one game";
  interstitial->OnGameStateChanged(GameState::BurgurEatingPanel);  // the same game again
  EXPECT_FALSE(interstitial->configuration.AdReady());
  EXPECT_TRUE(game()) << "two games and the minutes";
  EXPECT_FALSE(game());
  EXPECT_FALSE(game());
  EXPECT_FALSE(game()) << "games enough, but not the minutes";
  scene.RunFor(interstitial->capSeconds);
  EXPECT_TRUE(interstitial->configuration.AdReady());
  EXPECT_TRUE(interstitial->isAdReady());
}

TEST_F(HouseAdsTest, ThePlayButtonClosesTheCardWithOneClick) {
  WritePicture("UI/Play", 240, 240);
  Build();
  AudioBackend::SetCurrent(nullptr);
  GameObject* soundObject = scene.CreateObject("SoundManager");
  soundObject->AddComponent<AudioSource>();
  auto* sound = soundObject->AddComponent<SoundManager>();
  sound->buttonClickSound = std::make_shared<AudioClip>();
  sound->buttonClickSound->name = "ButtonClick";
  scene.Tick(kStep);
  manager->ShowAd(eAdsLoop::GAMEOVER);
  scene.Tick(kStep);
  ASSERT_TRUE(interstitial->IsShowing());
  AudioBackend::Current().ClearHistory();
  GameObject* play = interstitial->playButton.Get();
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->ActiveInHierarchy()) << "Play is there from the start, unlike the cross";
  Rect r = play->GetComponent<UISprite>()->WorldBounds();
  finger.TapAt({r.x + r.width / 2, r.y + r.height / 2});
  scene.Tick(kStep);
  EXPECT_FALSE(interstitial->IsShowing());
  std::vector<std::string> played;
  for (const auto& p : AudioBackend::Current().History()) played.push_back(p.clip);
  EXPECT_EQ(played, (std::vector<std::string>{"ButtonClick"}));
  finger.TapAt({0, 0});
  EXPECT_EQ(counter->taps, 1);
}

TEST_F(HouseAdsTest, TheBackKeyBelongsToTheCardWhileItShows) {
  Build();
  auto* probe = scene.CreateObject("Game")->AddComponent<BackKeyProbe>();
  auto back = [&] {
    scene.input.backKeyDown = true;
    scene.Tick(kStep);
    scene.input.backKeyDown = false;
  };
  manager->ShowAd(eAdsLoop::GAMEOVER);
  scene.Tick(kStep);
  back();  // before the cross is out: taken, and the card stays
  EXPECT_TRUE(interstitial->IsShowing());
  EXPECT_EQ(probe->seen, 0);

  scene.RunFor(interstitial->closeDelay + 0.3);
  back();  // with the cross out it closes the card, as the cross would
  EXPECT_FALSE(interstitial->IsShowing());
  EXPECT_EQ(probe->seen, 0);

  back();  // no card: the game steps back as usual
  EXPECT_EQ(probe->seen, 1);
}

TEST_F(HouseAdsTest, ARequestForAnotherPlacementShowsNoHouseCard) {
  Build();
  manager->ShowAd(eAdsLoop::MAINMENU);
  scene.Tick(kStep);
  EXPECT_FALSE(interstitial->IsShowing());
  EXPECT_TRUE(interstitial->configuration.AdReady());
}

TEST_F(HouseAdsTest, WithoutAnyPictureTheInterstitialNeverReportsReady) {
  std::filesystem::remove_all(assets / "Ads");
  Build();
  EXPECT_FALSE(interstitial->configuration.AdReady());
  manager->ShowAd(eAdsLoop::GAMEOVER);
  EXPECT_FALSE(interstitial->IsShowing());
  EXPECT_EQ(Log::Count("House interstitial: no picture to show", LogLevel::Warning), 1);
}

TEST_F(HouseAdsTest, AMissingFirstBannerFailsOverToTheBackupWhichShowsWithConsentAtTheChosenEdge) {
  WritePicture("Ads/Banner2", 640, 100);  // Banner1 is missing: the first banner fails to load
  Build();
  EXPECT_EQ(manager->activeBannerAd, eAdsNetwork::HOUSE_BACKUP);
  auto banners = scene.FindObjectsOfType<HouseBannerAd>();
  ASSERT_EQ(banners.size(), 2u);
  HouseBannerAd* primary = banners[0]->network == eAdsNetwork::HOUSE ? banners[0] : banners[1];
  HouseBannerAd* backup = primary == banners[0] ? banners[1] : banners[0];
  EXPECT_TRUE(primary->configuration.AdFailedToLoad());
  EXPECT_TRUE(backup->isAdReady());

  manager->ShowBannerAd();  // no consent yet
  EXPECT_FALSE(backup->IsShowing());

  GameManager::SetAds_Enabled(true);
  manager->ShowBannerAd();
  scene.Tick(kStep);
  EXPECT_FALSE(primary->IsShowing());
  ASSERT_TRUE(backup->IsShowing());
  EXPECT_TRUE(Drawn("Banner2"));
  Rect r = backup->bannerImage->WorldBounds();
  EXPECT_NEAR(r.y, -360, 0.5);  // along the bottom edge

  manager->bannerAdPosition = eBannerAdPosition::TOP;
  manager->ShowBannerAd();
  EXPECT_NEAR(backup->bannerImage->WorldBounds().y + r.height, 360, 0.5);
  // A banner takes no taps: it has no collider.
  EXPECT_EQ(backup->banner->GetComponentInChildren<BoxCollider>(), nullptr);

  manager->HideBannerAd();
  EXPECT_FALSE(backup->IsShowing());
}
}  // namespace
