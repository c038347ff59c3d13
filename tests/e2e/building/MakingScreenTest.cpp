// The burger-making screen of the real scene, drawn by the SDL backend headless: a child's
// burger built by taps on the screen's own buttons, then a screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "building/BurgurMakingPanel.h"
#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/HeadlessPlatform.h"
#include "platform/sdl/SdlInput.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIWidget.h"
#include "scene/GameScene.h"
#include "support/TestFinger.h"

namespace {
class MakingScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform.ok);
    Resources::SetAssetRoot(SdlPlatform::AssetFolder());
    scene = std::make_unique<Scene>();
    scene->AddSystem(std::make_unique<UIInputSystem>());
    scene->AddSystem(std::make_unique<UIDrawSystem>(&platform.platform.FrameCanvas()));
    BuildGameScene(*scene);
    Frame();
    // The menus that lead here are another screen's; go straight to burger making.
    GameNavigationController::Instance()->PushPanel(GameState::BurgurMakingPanel);
    Frame();
  }
  void TearDown() override { scene.reset(); }

  BurgurMakingPanel* Panel() {
    return dynamic_cast<BurgurMakingPanel*>(
        GameNavigationController::Instance()->LivePanel(GameState::BurgurMakingPanel));
  }
  void Frame() {
    scene->Tick(1.0 / 60);
    if (afterTick) afterTick();
    SdlInput::EndFrame(scene->input);
    platform.platform.Present();
  }
  /// Runs after each frame's tick, before it is shown.
  std::function<void()> afterTick;
  // Taps the named object of the making screen, as a finger would.
  void Tap(const std::string& name) {
    BurgurMakingPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    finger.Tap(*panel->gameObject(), name);
    for (int i = 0; i < 30; ++i) Frame();  // the grid slides in before the next tap
  }

  HeadlessPlatform platform;
  std::unique_ptr<Scene> scene;
  TestFinger finger{[this]() -> Scene& { return *scene; }, [this] { Frame(); }};
};

TEST_F(MakingScreen, TapsBuildABurgerOfNineLayersAndTheScreenShowsIt) {
  const std::vector<std::pair<std::string, std::string>> taps = {
      {"", "Patty1"},         {"Cheese", "Cheese4"}, {"Letuce", "Lettuce1"}, {"Veggies", "Veggies1"},
      {"Sauce", "Sauce1"},    {"Bacon", "Bacon1"},   {"Egg", "Egg1"},        {"Veggies", "Veggies2"},
      {"Bun", "0.0"},
  };
  for (const auto& [category, item] : taps) {
    if (!category.empty()) Tap("CategoryStrip/" + category);
    Tap(item);
  }
  BurgurMakingPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->prefabCounter, 9);
  EXPECT_EQ(panel->lastItemName, "0.0");
  EXPECT_TRUE(panel->nextButton->ActiveSelf());
  EXPECT_FLOAT_EQ(GameManager::Instance()->newPos.y, 60 + 8 * 17);  // where the top bun sits
  for (int i = 0; i < 60; ++i) Frame();

  const char* folder = std::getenv("ZESTORA_SCREENSHOT_DIR");
  std::filesystem::path file = std::filesystem::path(folder ? folder : std::filesystem::temp_directory_path().string()) /
                               "burger-making.png";
  scene->Tick(1.0 / 60);
  auto frame = GrabFrame(platform.Canvas(), TextureFormat::RGB24);
  ASSERT_TRUE(WritePng(*frame, file.string()));
  platform.platform.Present();
  EXPECT_GT(std::filesystem::file_size(file), 10000u);

  // The burger is really on screen: the middle of the stack is not the kitchen wall, and the
  // colours differ from the bottom of the burger to the top.
  auto pixel = [&](Vector2 world) {
    return frame->GetPixel(int(640 + world.x), int(360 + world.y));
  };
  Vector2 base{0, -150};
  Color32 bun = pixel(base), middle = pixel({0, -150 + 27 + 4 * 17}), top = pixel({0, -150 + 60 + 8 * 17 + 20});
  EXPECT_NE(bun, middle);
  EXPECT_NE(middle, top);
  if (!folder) std::filesystem::remove(file);

  // Next hands the burger to the add-on screen, which shows a copy of all nine layers.
  Tap("Next");
  EXPECT_EQ(GameNavigationController::Instance()->NavigationStackPeek(), GameState::AddOnPanel);
  BasePanel* addOn = GameNavigationController::Instance()->LivePanel(GameState::AddOnPanel);
  ASSERT_NE(addOn, nullptr);
  GameObject* copy = nullptr;
  scene->Walk([&](GameObject* o) {
    if (!copy && o->name == "ItemsParent" && o->IsDescendantOf(addOn->gameObject())) copy = o;
  });
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ChildCount(), 9);
  if (folder) {
    scene->Tick(1.0 / 60);
    ASSERT_TRUE(WritePng(*GrabFrame(platform.Canvas(), TextureFormat::RGB24),
                         (std::filesystem::path(folder) / "burger-addon.png").string()));
    platform.platform.Present();
  }
}

TEST_F(MakingScreen, TheScreenWiresEveryGridTheWayThePanelNeedsIt) {
  BurgurMakingPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->categories[6]->ParentObject()->localPosition.x, -160);
  for (const ObjectRef& category : panel->categories) EXPECT_TRUE(category->ActiveSelf()) << category->name;
  int visible = 0;
  for (const ObjectRef& grid : panel->sideGrids) visible += grid->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(visible, 1);
  EXPECT_GE(panel->veggiesGridItems().size(), 10u);
  for (const auto* grid : {&panel->sauceGridItems(), &panel->letuceGridItems(), &panel->CheeseGridItems(),
                           &panel->baconGridItems(), &panel->eggGridItems(), &panel->pattyGridItems(),
                           &panel->veggiesGridItems()})
    for (const ObjectRef& button : *grid) {
      EXPECT_FALSE(button->Child(0)->ActiveSelf()) << button->name;
      EXPECT_EQ(button->FindChild("Picture")->GetComponent<UITexture>()->mainTexture->Name(), button->name)
          << "the tile shows the item's own picture, named as its layer";
    }
  ASSERT_GE(panel->bunGridItems().size(), 10u);
  for (size_t i : {0u, 3u, 6u, 9u}) EXPECT_TRUE(BurgurMakingPanel::IsTopBun(panel->bunGridItems()[i]->name)) << i;

  // A refused tap rocks the delete button and flashes red; two seconds later both are at rest.
  for (const char* item : {"Patty1", "Patty2"}) Tap(item);
  Tap("CategoryStrip/Bun");
  Tap("1.0");
  ASSERT_EQ(panel->lastItemName, "1.0");
  Tap("Bun1");  // the burger is closed
  for (int i = 0; i < 7; ++i) Frame();  // half a swing: Tap waited whole ones
  GameObject* del = panel->delButton.Get();
  EXPECT_NE(del->localScale, Vector3::One());
  EXPECT_GT(panel->red->gameObject()->GetComponent<UIWidget>()->Alpha(), 0);
  for (int i = 0; i < 90; ++i) Frame();
  EXPECT_NEAR(del->localScale.x, 1, 0.01);
  EXPECT_NEAR(del->LocalRotationZ(), 0, 0.5);
  EXPECT_EQ(panel->red->gameObject()->GetComponent<UIWidget>()->Alpha(), 0);
}

// As the game's loop draws: a tapped category's shelf slides in drawn in part, frame after
// frame, each the same as a whole redraw; its pictures were made before the tap, and a shelf
// shown again uploads nothing.
TEST_F(MakingScreen, AShelfSlidesInDrawnInPartWithItsPicturesMadeAhead) {
  auto* draw = scene->GetSystem<UIDrawSystem>();
  draw->skipUnchangedFrames = true;
  for (int i = 0; i < 30; ++i) Frame();  // every other shelf's pictures started, one a frame
  draw->FinishPictures();                 // the workers' pictures handed over
  BurgurMakingPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  for (const ObjectRef& button : panel->CheeseGridItems()) {
    const Texture* raster = button->FindChild("Picture")->GetComponent<UITexture>()->Raster().Held();
    ASSERT_NE(raster, nullptr) << button->name;
    EXPECT_TRUE(raster->PixelsResident() || raster->Backend().version == raster->Version())
        << button->name << " is made only when its shelf shows";
  }

  const int64_t area = int64_t(platform.Canvas().PixelWidth()) * platform.Canvas().PixelHeight();
  int drawn = 0;
  afterTick = [&] {
    if (!draw->DrewLastFrame()) return;
    ++drawn;
    EXPECT_LE(draw->PixelsDrawnLastFrame(), area / 4) << "frame " << drawn << " is drawn whole";
    auto partial = GrabFrame(platform.Canvas());
    draw->Invalidate();
    scene->Tick(0);  // the same moment, drawn whole
    auto whole = GrabFrame(platform.Canvas());
    EXPECT_EQ(0, std::memcmp(partial->Data(), whole->Data(), partial->Stride() * size_t(partial->Height())))
        << "frame " << drawn;
  };
  Tap("CategoryStrip/Cheese");
  EXPECT_GE(drawn, 15) << "the slide's frames";
  afterTick = nullptr;

  SdlTextureCache& copies = platform.Canvas().Textures();
  const int uploads = copies.Uploads();
  Tap("CategoryStrip/Patty");
  Tap("CategoryStrip/Cheese");
  EXPECT_EQ(copies.Uploads(), uploads) << "a shelf shown again made its pictures again";
}
}  // namespace

// The same burger through the built program and the real menus, driven by a headless script.
#include <fstream>
#include <sstream>

#include "app/RunZestora.h"

namespace {
TEST(MakingScript, BuildsAnEightLayerBurgerWithATopBunAndSavesTheScreen) {
  ZestoraFolder folder;
  std::ifstream in(std::string(ZESTORA_SOURCE_DIR) + "/tests/e2e/building/making.script");
  std::stringstream script;
  script << in.rdbuf();
  folder.Write("making.script", script.str());
  ZestoraRun run = folder.Run("--headless --data-dir data --script making.script");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(std::filesystem::exists(folder.path / "making.png"));
  EXPECT_GT(std::filesystem::file_size(folder.path / "making.png"), 10000u);
  for (int layer = 1; layer <= 9; ++layer)
    EXPECT_NE(run.out.find("\"name\": \"" + std::to_string(layer) + "\""), std::string::npos) << layer;
  EXPECT_EQ(run.out.find("\"name\": \"10\""), std::string::npos);
  if (const char* keep = std::getenv("ZESTORA_SCREENSHOT_DIR"))
    std::filesystem::copy_file(folder.path / "making.png", std::filesystem::path(keep) / "burger-making-script.png",
                               std::filesystem::copy_options::overwrite_existing);
}
}  // namespace
