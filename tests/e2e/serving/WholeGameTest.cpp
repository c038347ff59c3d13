#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../../app/RunZestora.h"
#include "../../platform/sdl/HeadlessPlatform.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "scene/panels/serving/ServingLayout.h"

namespace {
// One whole game as a child plays it: consent, menu, a burger of three layers under a top
// bun, two drinks, Next, the rate popup answered, three bites, Share, Replay and Home.
constexpr const char* kScript = R"(frames 5
tap Agree
wait 1.5
expect-top MainMenu
tap Play
wait 1
expect-top BurgurMakingPanel
tap PattyGrid/Patty1
wait 0.5
tap Cheese
wait 1
tap CheeseGrid/Cheese2
wait 0.5
tap Letuce
wait 1
tap LettuceGrid/Lettuce1
wait 0.5
tap Bun
wait 1
tap BunGrid/0.0
wait 1.5
tap BurgurMakingPanel/Next
wait 0.5
expect-top AddOnPanel
tap DrinkButton
tap DrinkButton
wait 0.5
screenshot addon.png
tap AddOnPanel/Next
wait 3.5
expect-top RateUsPopUp
tap NotNow
wait 0.5
expect-top BurgurEatingPanel
tap-at 0 10
wait 0.2
tap-at -60 -40
wait 0.2
tap-at 60 -60
wait 0.3
screenshot eating.png
tap ShareButton
frames 3
tap GrownUpGate/Close
tap ReplayButton
wait 0.5
expect-top BurgurMakingPanel
tap BurgurMakingPanel/SettingButton
wait 0.5
tap BurgurMakingPanel/Setting/Home
wait 0.5
expect-top MainMenu
)";

Color32 At(const std::shared_ptr<Texture>& picture, Vector2 world) {
  // 1280 × 720: one pixel per unit, origin in the middle, rows counted from the bottom.
  return picture->GetPixel(int(640 + world.x), int(360 + world.y));
}
}  // namespace

TEST(WholeGame, OneGameFromConsentToTheLastBite) {
  HeadlessPlatform decoder;  // for its PNG reader
  ASSERT_TRUE(decoder.ok);
  ZestoraFolder folder;
  folder.Write("play.txt", kScript);
  std::filesystem::create_directories(folder.path / "data");
  ZestoraRun run = folder.Run("--headless --data-dir data --script play.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  auto addOn = ImageCodec::Current()->Decode((folder.path / "addon.png").string());
  auto eating = ImageCodec::Current()->Decode((folder.path / "eating.png").string());
  auto shared = ImageCodec::Current()->Decode((folder.path / "data" / "Zestora.png").string());
  ASSERT_TRUE(addOn && eating && shared);
  EXPECT_EQ(shared->Width(), 1280);
  EXPECT_EQ(shared->Height(), 720);
  EXPECT_EQ(folder.Read("data/Zestora.png")[25], 2) << "the shared picture is RGB";

  // Where the burger was bitten the eating screen shows its own table and wall; the drink,
  // never bitten, looks as it did on the add-on screen.
  for (Vector2 bite : {Vector2{0, 10}, Vector2{-60, -40}, Vector2{60, -60}})
    EXPECT_NE(At(eating, bite), At(addOn, bite)) << "no bite at " << bite.x << ", " << bite.y;
  EXPECT_EQ(At(eating, {-262, -20}), At(addOn, {-262, -20}));
  EXPECT_EQ(At(shared, {0, 10}), At(eating, {0, 10})) << "the share shows the bitten burger";

  // Share asked the grown-ups; the closed gate handed nothing to the desktop.
  EXPECT_NE(run.err.find("Share sheet: \"Zestora\" data/Zestora.png"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Desktop ("), std::string::npos) << run.err;
}

// The same game on a 4:3 school monitor and on a portrait tablet, camera photo included: every
// tap lands on its button where it is drawn there, and the shared picture is the whole window.
class WholeGameShapes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(WholeGameShapes, OneGameFromConsentToTheLastBite) {
  const auto [width, height] = GetParam();
  std::string script = kScript;
  const std::string afterShare = "tap GrownUpGate/Close\n";
  script.replace(script.find(afterShare), afterShare.size(), afterShare + "tap CameraButton\nwait 1\n");
  // A bite far from the middle of the screen shows whether taps map to the right place.
  const std::string lastBite = "tap-at 60 -60\nwait 0.3\n";
  script.replace(script.find(lastBite), lastBite.size(), lastBite + "tap-at 100 -160\nwait 0.3\n");
  // On a portrait window the meal grows: the finger bites the same spots of the burger there.
  const Vector2 units = Screen::VirtualSizeFor(width, height);
  auto onMeal = [&](Vector2 p) { return serving::kDressedZoom.Place(p, units); };
  const Vector2 bites[] = {{0, 10}, {-60, -40}, {60, -60}, {100, -160}};
  for (Vector2 bite : bites) {
    std::ostringstream from, to;
    from << "tap-at " << bite.x << " " << bite.y << "\n";
    to << "tap-at " << onMeal(bite).x << " " << onMeal(bite).y << "\n";
    const size_t at = script.find(from.str());
    ASSERT_NE(at, std::string::npos) << from.str();
    script.replace(at, from.str().size(), to.str());
  }
  ZestoraFolder folder;
  folder.Write("play.txt", script);
  std::filesystem::create_directories(folder.path / "data");
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  ZestoraRun run = folder.Run("--headless --size " + size + " --data-dir data --script play.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  HeadlessPlatform decoder;
  ASSERT_TRUE(decoder.ok);
  auto shared = ImageCodec::Current()->Decode((folder.path / "data" / "Zestora.png").string());
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->Width(), width);
  EXPECT_EQ(shared->Height(), height);
  int photos = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path / "data" / "Pictures"))
    photos += entry.is_regular_file() && entry.path().extension() == ".png";
  EXPECT_EQ(photos, 1) << "the camera button saves one photo";

  // Each bite lands where the finger tapped, on this shape too: there the eating screen shows
  // its table and wall, while the drink looks as it did on the add-on screen.
  auto addOn = ImageCodec::Current()->Decode((folder.path / "addon.png").string());
  auto eating = ImageCodec::Current()->Decode((folder.path / "eating.png").string());
  ASSERT_TRUE(addOn && eating);
  const float perUnit = height / Screen::VirtualSizeFor(width, height).y;
  auto at = [&](const std::shared_ptr<Texture>& picture, Vector2 world) {
    return picture->GetPixel(int(width * 0.5f + world.x * perUnit), int(height * 0.5f + world.y * perUnit));
  };
  for (Vector2 bite : bites)
    EXPECT_NE(at(eating, onMeal(bite)), at(addOn, onMeal(bite))) << "no bite at " << bite.x << ", " << bite.y;
  EXPECT_EQ(at(eating, onMeal({-262, -20})), at(addOn, onMeal({-262, -20})));
}

INSTANTIATE_TEST_SUITE_P(Shapes, WholeGameShapes, ::testing::Values(std::pair{1024, 768}, std::pair{800, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
