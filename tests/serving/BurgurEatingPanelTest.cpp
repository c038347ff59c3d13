#include <cmath>
#include <cstring>
#include <memory>

#include "ServingFixture.h"
#include "core/Settings.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/ParticleEmitter2D.h"
#include "platform/ui/UIDrawSystem.h"
#include "serving/LastBiteCelebration.h"

namespace {
constexpr Color32 kMagenta{255, 0, 255, 255};
const Vector2 kBurger{0, -60};
}  // namespace

class BurgurEatingPanelTest : public ServingFixture {
 protected:
  std::shared_ptr<Texture> Photo() { return SolidTexture(Screen::Width(), Screen::Height(), kMagenta); }
  PaintSurface* Surface() { return Eating()->paintBurgur.Get(); }
  Color32 FrameAt(Vector2 world) {
    auto frame = GrabFrame(platform.Canvas());
    Vector2 p = AutomationTargets::PixelOf(world);
    return frame->GetPixel(int(p.x), int(p.y));
  }
  bool GesturesShown() {
    return Surface()->gesture[0]->ActiveSelf() && Surface()->gesture[1]->ActiveSelf();
  }
};

// The photo is painted on a copy, scaled to the screen, and taken at the surface's start.
TEST_F(BurgurEatingPanelTest, PhotoGoesOnTheSurfaceScaledToTheScreen) {
  auto photo = Photo();
  OpenEating(photo);
  PaintSurface* surface = Surface();
  EXPECT_EQ(surface->gameObject()->localScale, (Vector3{1280, 720, 1}));
  ASSERT_NE(surface->CanvasTexture(), nullptr);
  EXPECT_NE(surface->CanvasTexture(), photo);
  scene.Tick(kStep);
  EXPECT_EQ(FrameAt(kBurger), kMagenta);
  finger.TapAt(kBurger);
  EXPECT_EQ(photo->GetPixel(640, 300), kMagenta) << "biting changed the game manager's picture";
}

// One tap: one bite-shaped hole through which the eating screen's own scene shows, one
// eating sound, and the first two gestures gone for good.
TEST_F(BurgurEatingPanelTest, OneTapIsExactlyOneBiteAndOneSound) {
  OpenEating(Photo());
  ASSERT_TRUE(GesturesShown());
  finger.TapAt(kBurger);
  EXPECT_EQ(Surface()->MarksPainted(), 1);
  EXPECT_EQ(Played("Bite"), 1);
  EXPECT_FALSE(Surface()->gesture[0]->ActiveSelf());
  EXPECT_FALSE(Surface()->gesture[1]->ActiveSelf());

  Vector2 hole = AutomationTargets::PixelOf(kBurger);
  EXPECT_EQ(Surface()->CanvasTexture()->GetPixel(int(hole.x), int(hole.y)).a, 0);
  EXPECT_EQ(Surface()->CanvasTexture()->GetPixel(int(hole.x) + 200, int(hole.y)).a, 255);
  scene.Tick(kStep);
  Color32 through = FrameAt(kBurger);
  EXPECT_NE(through, kMagenta) << "the bite does not show what lies beneath";
  EXPECT_EQ(FrameAt({kBurger.x + 200, kBurger.y}), kMagenta);

  finger.TapAt({kBurger.x + 200, kBurger.y});
  EXPECT_EQ(Surface()->MarksPainted(), 2);
  EXPECT_EQ(Played("Bite"), 2);
  EXPECT_FALSE(GesturesShown());
}

TEST_F(BurgurEatingPanelTest, HoldingAndDraggingAfterABitePaintsNothingMore) {
  OpenEating(Photo());
  finger.PressAt(kBurger);
  finger.MoveTo({kBurger.x + 200, kBurger.y + 50}, 10);
  EXPECT_EQ(Surface()->MarksPainted(), 1);
  EXPECT_EQ(Played("Bite"), 1);
  finger.ReleaseAt({kBurger.x + 200, kBurger.y});
  finger.TapAt(kBurger);
  EXPECT_EQ(Surface()->MarksPainted(), 2);
}

// Off the surface (on a button drawn over it) or with the collider off: no bite, no sound,
// the gestures stay. A press that starts on a button and slides onto the burger paints
// along the way without a sound, because the gate never closed.
TEST_F(BurgurEatingPanelTest, TapsThatMissTheSurfaceDoNothing) {
  OpenEating(Photo());
  Vector2 more = finger.PointOf("MoreGamesButton");
  finger.TapAt(more);
  EXPECT_EQ(Played("ButtonClick"), 1) << "the button under the finger still works";
  Surface()->gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
  finger.TapAt(kBurger);
  EXPECT_EQ(Surface()->MarksPainted(), 0);
  EXPECT_EQ(Played("Bite"), 0);
  EXPECT_TRUE(GesturesShown());

  Surface()->gameObject()->GetComponent<BoxCollider>()->SetEnabled(true);
  finger.Drag(more, kBurger, 8);
  EXPECT_GT(Surface()->MarksPainted(), 1);
  EXPECT_EQ(Played("Bite"), 0);
  EXPECT_TRUE(GesturesShown());
}

// Rating decides whether eating opens at once; pictures, final sound, yummy loop and the ad
// request come either way.
TEST_F(BurgurEatingPanelTest, RateCheckOpensEatingOrCoversItWithThePopup) {
  struct Case {
    bool ratedThisRun;
    int ratedPreference;
    bool popup;
  };
  for (Case c : {Case{false, 0, true}, Case{true, 0, false}, Case{false, 1, false}}) {
    SCOPED_TRACE(::testing::Message() << "run flag " << c.ratedThisRun << ", preference " << c.ratedPreference);
    Manager()->isRateDone = c.ratedThisRun;
    PreferenceStore::Instance().SetInt("isRateDone", c.ratedPreference);
    AudioBackend::Current().ClearHistory();
    Navigation()->PushPanel(GameState::BurgurMakingPanel);
    Manager()->burgurImage = Photo();
    Manager()->bgCounter = 5;
    Manager()->tableCounter = 4;
    Manager()->drinkCounter = 3;
    Manager()->friesCounter = 2;
    AdvertisementManager::Instance()->adsLoop = eAdsLoop::DEFAULT;
    AdvertisementManager::SetfirstSessionPlayed(false);
    Navigation()->PushPanel(GameState::BurgurEatingPanel);
    scene.Tick(kStep);

    EXPECT_EQ(Top(), c.popup ? GameState::RateUsPopUp : GameState::BurgurEatingPanel);
    EXPECT_EQ(Manager()->isRateDone, c.popup || c.ratedThisRun) << "only offering the popup sets the run flag";
    finger.TapAt(kBurger);
    EXPECT_EQ(Surface()->MarksPainted(), c.popup ? 0 : 1);
    EXPECT_EQ(Eating()->backGroundTex->mainTexture, Resources::LoadTexture("BG/5"));
    EXPECT_EQ(Eating()->tableTex->mainTexture, Resources::LoadTexture("Table/4"));
    EXPECT_EQ(Eating()->drink->mainTexture, Resources::LoadTexture("Drinks/3"));
    EXPECT_EQ(Eating()->fries->width, Resources::LoadTexture("Fries/2")->NativeWidth());
    EXPECT_EQ(Played("Final"), 1);
    EXPECT_EQ(AdvertisementManager::Instance()->adsLoop, eAdsLoop::GAMEOVER);
    EXPECT_TRUE(AdvertisementManager::firstSessionPlayed());

    if (c.popup) {
      // What the popup's Not now does: open eating, then close.
      Scene::Current()->FindWithTag(Settings::PAINT_CAMERA_TAG)->GetComponent<Camera>()->SetEnabled(true);
      Scene::Current()->FindByName(Settings::PAINT_SURFACE_NAME)->GetComponent<BoxCollider>()->SetEnabled(true);
      Navigation()->PopMenu();
      scene.Tick(kStep);
      finger.TapAt(kBurger);
      EXPECT_EQ(Surface()->MarksPainted(), 1);
    }
    Navigation()->PopMenuToState(GameState::MainMenu);
    scene.Tick(kStep);
  }
}

TEST_F(BurgurEatingPanelTest, YummyAtFourSecondsThenEverySevenUntilThePanelGoes) {
  OpenEating(Photo());
  scene.RunFor(4.0 - 2 * kStep);
  EXPECT_EQ(Played("Yummy"), 0);
  scene.RunFrames(2);
  EXPECT_EQ(Played("Yummy"), 1);
  scene.RunFor(7.0 - 2 * kStep);
  EXPECT_EQ(Played("Yummy"), 1);
  scene.RunFrames(2);
  EXPECT_EQ(Played("Yummy"), 2);
  scene.RunFor(7.0);
  EXPECT_EQ(Played("Yummy"), 3);

  finger.Tap("HomeButton");
  EXPECT_EQ(Top(), GameState::MainMenu);
  scene.RunFor(30);
  EXPECT_EQ(Played("Yummy"), 3);
}

TEST_F(BurgurEatingPanelTest, HomeAndReplayPopBackWithTheButtonSound) {
  OpenEating(Photo());
  finger.Tap("ReplayButton");
  EXPECT_EQ(Top(), GameState::BurgurMakingPanel);
  EXPECT_EQ(Eating(), nullptr);
  OpenEating(Photo());
  finger.Tap("HomeButton");
  EXPECT_EQ(Top(), GameState::MainMenu);
  EXPECT_EQ(Played("ButtonClick"), 2);
}

// The burger stood in a 240 x 160 rectangle. A few bites leave most of it: no cheer. Eating
// it all away: one cheer, sparkles and the halo inviting Replay, and bites still bite.
TEST_F(BurgurEatingPanelTest, TheLastBiteCheersOnceAndPlayGoesOn) {
  Manager()->burgurBounds = {kBurger.x - 120, kBurger.y - 80, 240, 160};
  OpenEating(Photo());
  auto* cheer = Eating()->gameObject()->GetComponent<LastBiteCelebration>();
  ASSERT_NE(cheer, nullptr);
  GameObject* halo = cheer->replayInvite.Get();
  ASSERT_NE(halo, nullptr);
  EXPECT_FALSE(halo->ActiveSelf());
  auto bite = [&](float x, float y) {
    finger.TapAt({kBurger.x + x, kBurger.y + y});
    scene.RunFor(0.3);
  };
  bite(0, 0);
  bite(-80, 40);
  EXPECT_FALSE(cheer->Celebrated());
  EXPECT_LT(cheer->LeftOver(), 1.0f);
  EXPECT_GT(cheer->LeftOver(), 0.5f);
  for (float y = -70; y <= 70; y += 35)
    for (float x = -105; x <= 105; x += 35) finger.TapAt({kBurger.x + x, kBurger.y + y});
  scene.RunFor(0.3);
  EXPECT_TRUE(cheer->Celebrated()) << "left over: " << cheer->LeftOver() << " marks " << Surface()->MarksPainted();
  EXPECT_EQ(Played("Cheer"), 1);
  EXPECT_TRUE(halo->ActiveSelf());
  EXPECT_GT(cheer->sparkles->GetComponent<ParticleEmitter2D>()->LiveParticles(), 0);
  int marks = Surface()->MarksPainted();
  bite(-100, -60);
  bite(100, 60);
  EXPECT_EQ(Surface()->MarksPainted(), marks + 2) << "the child may go on biting";
  EXPECT_EQ(Played("Cheer"), 1) << "one cheer per burger";
  EXPECT_EQ(Top(), GameState::BurgurEatingPanel);
}

// A bite redraws only the pixels it reaches on the screen, whether the burger's picture is
// drawn 1:1 or scaled (a picture from a window of another size), and leaves exactly the
// frame a whole redraw would.
TEST_F(BurgurEatingPanelTest, ABiteRedrawsItsRectangleAndMatchesAWholeRedraw) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{1280, 720}, {1000, 563}, {1600, 900}, {853, 480}};
  auto* draw = scene.GetSystem<UIDrawSystem>();
  draw->skipUnchangedFrames = true;
  const int64_t area = int64_t(Screen::Width()) * Screen::Height();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    auto photo = Texture::Create(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) photo->SetPixel(x, y, {uint8_t(x * 7), uint8_t(y * 3), uint8_t(x ^ y), 255});
    OpenEating(photo);
    finger.TapAt({kBurger.x - 200, kBurger.y});  // the gestures go with the first bite
    scene.RunFrames(3);
    for (Vector2 at : {kBurger, Vector2{kBurger.x + 37.3f, kBurger.y + 11.6f}}) {
      finger.PressAt(at);
      ASSERT_TRUE(draw->DrewLastFrame());
      EXPECT_GT(draw->PixelsDrawnLastFrame(), 0);
      EXPECT_LT(draw->PixelsDrawnLastFrame(), area / 20) << "a bite redraws its own rectangle";
      finger.Release();
      auto partial = GrabFrame(platform.Canvas());
      draw->Invalidate();
      scene.Tick(kStep);
      ASSERT_EQ(draw->PixelsDrawnLastFrame(), area);
      auto whole = GrabFrame(platform.Canvas());
      EXPECT_EQ(0, std::memcmp(partial->Data(), whole->Data(), partial->Stride() * size_t(partial->Height())));
    }
    finger.Tap("HomeButton");
    scene.RunFrames(2);
  }
}

// The loop sleeps while nothing moves: the leftover check asks for no frame while nothing is
// bitten, and wakes the loop once after a bite, so the last bite still cheers on time.
TEST_F(BurgurEatingPanelTest, TheLeftoverCheckWakesTheLoopOnlyAfterABite) {
  Manager()->burgurBounds = {kBurger.x - 120, kBurger.y - 80, 240, 160};
  OpenEating(Photo());
  auto* cheer = Eating()->gameObject()->GetComponent<LastBiteCelebration>();
  ASSERT_NE(cheer, nullptr);
  cheer->eatenBelow = 0.999f;  // one bite is the last
  scene.RunFor(0.3);           // the first look
  const double before = scene.SecondsUntilDue();
  EXPECT_GT(before, cheer->checkEvery) << "nothing bitten, nothing due for the check";
  finger.TapAt(kBurger);
  EXPECT_FALSE(cheer->Celebrated());
  // As the loop does: sleep until due, then one ordinary frame.
  for (int wakes = 0; wakes < 3 && !cheer->Celebrated(); ++wakes) {
    double due = scene.SecondsUntilDue();
    ASSERT_LE(due, cheer->checkEvery) << "the bite must wake the loop";
    scene.SkipTime(std::max(0.0, due - kStep));
    scene.Tick(kStep);
  }
  EXPECT_TRUE(cheer->Celebrated());
  EXPECT_EQ(Played("Cheer"), 1);
}
