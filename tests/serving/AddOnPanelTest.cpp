#include <memory>

#include "ServingFixture.h"
#include "scene/panels/serving/ServingLayout.h"
#include "serving/ServingPictures.h"

namespace {
std::shared_ptr<Texture> Picture(const std::string& path) { return Resources::LoadTexture(path); }
}  // namespace

class AddOnPanelTest : public ServingFixture {};

// Each button wraps at its own count, starting from picture 1, and the widget shows the path
// prefix plus the counter.
TEST_F(AddOnPanelTest, EachButtonCyclesItsOwnPicturesFromTwo) {
  OpenAddOn();
  struct Case {
    const char* button;
    Ref<UITexture> AddOnPanel::*widget;
    const char* prefix;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"DrinkButton", &AddOnPanel::drink, "Drinks/", {2, 3, 4, 5, 1, 2}},
      {"FriesButton", &AddOnPanel::fries, "Fries/", {2, 3, 4, 1, 2}},
      {"TableButton", &AddOnPanel::tableTex, "Table/", {2, 3, 4, 1, 2}},
      {"BGButton", &AddOnPanel::backGroundTex, "BG/", {2, 3, 4, 5, 1, 2}},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.expected.size(); ++i) {
      finger.Tap(c.button);
      std::string path = ServingPictures::Path(c.prefix, c.expected[i]);
      ASSERT_NE(Picture(path), nullptr) << path;
      EXPECT_EQ((AddOn()->*c.widget)->mainTexture, Picture(path)) << c.button << " tap " << i + 1;
    }
  }
  EXPECT_EQ(Played("Tap"), 22);
  EXPECT_EQ(Played("ButtonClick"), 0);
}

TEST_F(AddOnPanelTest, NextWithoutAnyChoiceHandsOneForAllFour) {
  Manager()->drinkCounter = Manager()->friesCounter = Manager()->tableCounter = Manager()->bgCounter = 7;
  OpenAddOn();
  finger.Tap("Next");
  EXPECT_EQ(Manager()->drinkCounter, 1);
  EXPECT_EQ(Manager()->friesCounter, 1);
  EXPECT_EQ(Manager()->tableCounter, 1);
  EXPECT_EQ(Manager()->bgCounter, 1);
  EXPECT_EQ(Played("ButtonClick"), 0) << "the Next tap itself is silent";
}

// Drink and fries come into view and take their picture's size; table and background keep
// whatever visibility and size the layout gave them.
TEST_F(AddOnPanelTest, OnlyDrinkAndFriesTapsChangeVisibilityAndSize) {
  OpenAddOn();
  AddOnPanel* panel = AddOn();
  for (UITexture* w : {panel->drink.Get(), panel->fries.Get(), panel->tableTex.Get(), panel->backGroundTex.Get()}) {
    w->gameObject()->SetActive(false);
    w->width = w->height = 10;
  }
  panel->OnCokeButtonClicked();
  panel->OnFriesButtonClicked();
  panel->OnTableButtonClicked();
  panel->OnBGButtonClicked();
  EXPECT_TRUE(panel->drink->gameObject()->ActiveSelf());
  EXPECT_TRUE(panel->fries->gameObject()->ActiveSelf());
  EXPECT_FALSE(panel->tableTex->gameObject()->ActiveSelf());
  EXPECT_FALSE(panel->backGroundTex->gameObject()->ActiveSelf());
  EXPECT_EQ(panel->drink->width, Picture("Drinks/2")->NativeWidth());
  EXPECT_EQ(panel->fries->height, Picture("Fries/2")->NativeHeight());
  EXPECT_EQ(panel->tableTex->width, 10);
  EXPECT_EQ(panel->backGroundTex->height, 10);
}

// The photo is taken at the end of the Next frame: the controls are already gone from it, the
// burger copy is in it, and it is screen-sized and opaque.
TEST_F(AddOnPanelTest, CaptureHoldsTheDrawnFrameWithoutTheControls) {
  OpenAddOn();
  scene.Tick(kStep);
  Vector2 next = AutomationTargets::PixelOf(finger.PointOf("Next"));
  Vector2 drinkButton = AutomationTargets::PixelOf(finger.PointOf("DrinkButton"));
  Vector2 burger = AutomationTargets::PixelOf({0, -130 + 60});
  auto before = GrabFrame(platform.Canvas());

  finger.Tap("Next");
  std::shared_ptr<Texture> photo = AddOn()->CapturedTexture();
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->Width(), Screen::Width());
  EXPECT_EQ(photo->Height(), Screen::Height());
  EXPECT_EQ(photo->Format(), TextureFormat::RGB24) << "a read frame is opaque";
  scene.Tick(kStep);
  auto after = GrabFrame(platform.Canvas());

  for (Vector2 p : {next, drinkButton}) {
    EXPECT_NE(photo->GetPixel(int(p.x), int(p.y)), before->GetPixel(int(p.x), int(p.y))) << "a control is in the photo";
    EXPECT_EQ(photo->GetPixel(int(p.x), int(p.y)), after->GetPixel(int(p.x), int(p.y)));
  }
  EXPECT_EQ(photo->GetPixel(int(burger.x), int(burger.y)), before->GetPixel(int(burger.x), int(burger.y)));
  EXPECT_NE(photo->GetPixel(int(burger.x), int(burger.y)), after->GetPixel(0, 0)) << "the burger is missing";
}

// Next, then 0.1 s later: the photo handed to the game manager, the button sound, the push.
TEST_F(AddOnPanelTest, EatingOpensATenthOfASecondAfterNextWithThePhoto) {
  Manager()->isRateDone = true;
  OpenAddOn();
  finger.Tap("Next");
  std::shared_ptr<Texture> photo = AddOn()->CapturedTexture();
  scene.RunFrames(4);
  EXPECT_EQ(Top(), GameState::AddOnPanel);
  EXPECT_EQ(Manager()->burgurImage, nullptr);
  scene.RunFrames(2);
  EXPECT_EQ(Top(), GameState::BurgurEatingPanel);
  ASSERT_NE(Manager()->burgurImage, nullptr);
  EXPECT_EQ(Manager()->burgurImage, photo);
  EXPECT_EQ(AddOn() ? AddOn()->CapturedTexture() : nullptr, nullptr) << "the add-on panel kept a copy of the photo";
  EXPECT_EQ(Played("ButtonClick"), 1);
}

// Each visit is a fresh panel: one burger copy under an empty holder, counters back at 1;
// the second photo replaces the first, which is released.
TEST_F(AddOnPanelTest, TwoPlaysPlaceOneBurgerEachAndKeepOnlyTheSecondPhoto) {
  Manager()->isRateDone = true;
  std::weak_ptr<Texture> firstPhoto;
  for (int play = 0; play < 2; ++play) {
    OpenAddOn();
    GameObject* holder = AddOn()->burgurPanel.Get();
    ASSERT_EQ(holder->ChildCount(), 1) << "play " << play + 1;
    GameObject* copy = holder->Child(0);
    EXPECT_NE(copy, Manager()->burgurObject.Get());
    EXPECT_EQ(copy->localPosition, (Vector3{0, 0, 0}));
    EXPECT_EQ(copy->layer, holder->layer);
    EXPECT_EQ(copy->ChildCount(), 4);
    if (play == 1) finger.Tap("DrinkButton");
    finger.Tap("Next");
    scene.RunFrames(8);
    ASSERT_EQ(Top(), GameState::BurgurEatingPanel);
    if (play == 0) {
      firstPhoto = Manager()->burgurImage;
    } else {
      EXPECT_EQ(Manager()->drinkCounter, 2);
    }
    Navigation()->PopMenuToState(GameState::BurgurMakingPanel);
    scene.Tick(kStep);
  }
  EXPECT_TRUE(firstPhoto.expired()) << "the first photo is still held somewhere";
  EXPECT_NE(Manager()->burgurImage, nullptr);
}

// The eating screen opens from a delayed call, after that frame's Starts have run: its very
// first drawn frame already has the settings gear in the top-right corner.
TEST_F(AddOnPanelTest, TheEatingScreensFirstFrameHasTheGearInItsCorner) {
  Manager()->isRateDone = true;
  OpenAddOn();
  finger.Tap("Next");
  int frames = 0;
  while (Top() != GameState::BurgurEatingPanel && frames++ < 30) scene.RunFrames(1);
  ASSERT_EQ(Top(), GameState::BurgurEatingPanel);
  const std::shared_ptr<Texture> first = GrabFrame(platform.Canvas());
  GameObject* gear = Navigation()->LivePanel(GameState::BurgurEatingPanel)->gameObject()->FindChild("SettingButton");
  ASSERT_NE(gear, nullptr);
  const Vector2 corner{640 - 58, 360 - 58};
  EXPECT_FLOAT_EQ(gear->WorldPosition().x, corner.x);
  EXPECT_FLOAT_EQ(gear->WorldPosition().y, corner.y);

  // Drawn where it stays: the corner looks the same a second later.
  scene.RunFrames(60);
  const std::shared_ptr<Texture> settled = GrabFrame(platform.Canvas());
  int differing = 0;
  for (float dx = -40; dx <= 40; dx += 8)
    for (float dy = -40; dy <= 40; dy += 8) {
      Vector2 p = AutomationTargets::PixelOf({corner.x + dx, corner.y + dy});
      differing += first->GetPixel(int(p.x), int(p.y)) != settled->GetPixel(int(p.x), int(p.y));
    }
  EXPECT_EQ(differing, 0) << "the gear moved after the first frame";
}

// The burger stands on the table where the stage has it; on a portrait screen the table's top
// goes with the grown meal and its front reaches down to the floor rather than ending in
// mid-air over the wall.
TEST_F(AddOnPanelTest, TheTableHoldsItsTopAndReachesTheBottomOfEveryShape) {
  OpenAddOn();
  const UIWidget* table = AddOn()->gameObject()->FindChild("Table")->GetComponent<UIWidget>();
  for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}, {800, 1280}, {720, 1280}}) {
    Screen::SetSize(width, height);
    scene.Tick(kStep);
    const std::string at = std::to_string(width) + "x" + std::to_string(height);
    const Rect r = table->WorldBounds();
    const Vector2 units{Screen::VirtualWidth(), Screen::VirtualHeight()};
    EXPECT_NEAR(r.y + r.height, serving::kDressedZoom.Place({0, -60}, units).y, 0.01f) << "the table top moved at " << at;
    if (units.y <= 720) {
      EXPECT_FLOAT_EQ(r.y + r.height, -60) << at;
    }
    EXPECT_LE(r.y, -Screen::VirtualHeight() / 2 + 0.01f) << "the table ends above the floor at " << at;
    EXPECT_LE(r.x, -Screen::VirtualWidth() / 2 + 0.01f) << at;
    EXPECT_GE(r.x + r.width, Screen::VirtualWidth() / 2 - 0.01f) << at;
    if (width == 1280) {
      EXPECT_FLOAT_EQ(r.height, 300) << "16:9 shows the table as drawn";
    }
  }
  Screen::SetSize(1280, 720);
}
