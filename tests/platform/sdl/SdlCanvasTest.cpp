#include <gtest/gtest.h>

#include <cmath>

#include "HeadlessPlatform.h"
#include "platform/engine/Scene.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UITexture.h"

namespace {
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Pixel of the frame under a world point, in the frame's bottom-left pixel coordinates.
Color32 At(const Texture& frame, Vector2 world) {
  float perUnit = frame.Height() / Screen::VirtualSizeFor(frame.Width(), frame.Height()).y;
  int x = static_cast<int>(std::floor(frame.Width() / 2.0f + world.x * perUnit));
  int y = static_cast<int>(std::floor(frame.Height() / 2.0f + world.y * perUnit));
  return frame.GetPixel(x, y);
}

struct ScreenSize {
  int width, height;
};

class SdlCanvasPlacement : public ::testing::TestWithParam<ScreenSize> {};
}  // namespace

// An image widget placed in virtual units lands on the same part of the screen at any
// window size, drawn by the UI's own draw pass.
TEST_P(SdlCanvasPlacement, WidgetLandsOnItsVirtualRect) {
  HeadlessPlatform h(GetParam().width, GetParam().height);
  ASSERT_TRUE(h.ok);
  EXPECT_EQ(Screen::Width(), GetParam().width);
  EXPECT_EQ(Screen::Height(), GetParam().height);
  Scene scene;
  scene.AddSystem(std::make_unique<UIDrawSystem>(&h.Canvas()));
  // 100 x 50 units whose bottom-left corner sits at (200, 100).
  GameObject* o = scene.CreateObject("Red");
  o->localPosition = {250, 125, 0};
  auto* widget = o->AddComponent<UITexture>();
  widget->mainTexture = SolidTexture(100, 50, kRed);
  widget->width = 100;
  widget->height = 50;
  scene.RunFrames(1);
  auto frame = GrabFrame(h.Canvas());
  for (Vector2 inside : {Vector2{201, 101}, Vector2{299, 149}, Vector2{250, 125}})
    EXPECT_EQ(At(*frame, inside), kRed) << inside.x << "," << inside.y;
  for (Vector2 outside : {Vector2{198, 125}, Vector2{302, 125}, Vector2{250, 98}, Vector2{250, 152}, Vector2{-250, -125}})
    EXPECT_EQ(At(*frame, outside), (Color32{0, 0, 0, 255})) << outside.x << "," << outside.y;
  // Its on-screen size scales with the window height (720 units tall), and on a portrait
  // window with its width (900 units wide).
  int redPixels = 0;
  for (int y = 0; y < frame->Height(); ++y)
    for (int x = 0; x < frame->Width(); ++x) redPixels += frame->GetPixel(x, y) == kRed;
  float perUnit = std::min(GetParam().height / 720.0f, GetParam().width / 900.0f);
  EXPECT_NEAR(redPixels, 100 * 50 * perUnit * perUnit, 100 * perUnit * 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SdlCanvasPlacement, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768},
                                                                          ScreenSize{2560, 1440}, ScreenSize{800, 1280}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Tint alpha blends over what is below, with the picture's own alpha multiplied in.
TEST(SdlCanvas, BlendsTintAlpha) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  h.Canvas().Clear({0, 0, 0, 1});
  auto red = SolidTexture(10, 10, kRed);
  auto faintRed = SolidTexture(10, 10, {255, 0, 0, 128});
  h.Canvas().FillRect(Affine2D{}, {-400, 200, 100, 100}, {1, 1, 1, 1});
  h.Canvas().DrawTexture(*red, Affine2D{}, {-500, 200, 200, 100}, {0, 0, 1, 1}, {1, 1, 1, 0.5f});
  h.Canvas().DrawTexture(*faintRed, Affine2D{}, {0, 200, 100, 100}, {0, 0, 1, 1}, {1, 1, 1, 0.5f});
  auto frame = GrabFrame(h.Canvas());
  Color32 overBlack = At(*frame, {-450, 250}), overWhite = At(*frame, {-350, 250}), quarter = At(*frame, {50, 250});
  EXPECT_NEAR(overBlack.r, 128, 3);
  EXPECT_EQ(overBlack.g, 0);
  EXPECT_NEAR(overWhite.r, 255, 2);
  EXPECT_NEAR(overWhite.g, 127, 3);
  EXPECT_NEAR(quarter.r, 64, 3);
}

// Halfway through an alpha tween (1 to 0) and a rotation tween (0 to 90 degrees) the bar is
// half transparent and turned by 45 degrees.
TEST(SdlCanvas, TweenMidPointShowsHalfAlphaAndHalfTurn) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  Scene scene;
  scene.AddSystem(std::make_unique<UIDrawSystem>(&h.Canvas()));
  GameObject* bar = scene.CreateObject("Bar");
  auto* widget = bar->AddComponent<UITexture>();
  widget->mainTexture = SolidTexture(200, 40, kRed);
  widget->width = 200;
  widget->height = 40;
  auto* fade = bar->AddComponent<TweenAlpha>();
  fade->from = 1;
  fade->to = 0;
  auto* turn = bar->AddComponent<TweenRotation>();
  turn->to = {0, 0, 90};
  scene.RunFrames(30);
  ASSERT_NEAR(fade->Factor(), 0.5f, 0.02f);
  auto frame = GrabFrame(h.Canvas());
  Color32 alongTurn = At(*frame, {80 * 0.7071f, 80 * 0.7071f});
  EXPECT_NEAR(alongTurn.r, 128, 6);
  EXPECT_EQ(alongTurn.g, 0);
  EXPECT_EQ(At(*frame, {-80 * 0.7071f, -80 * 0.7071f}).r, alongTurn.r) << "turned about its centre";
  EXPECT_EQ(At(*frame, {80, 0}), (Color32{0, 0, 0, 255})) << "no longer where it started";
  EXPECT_EQ(At(*frame, {0, 80}), (Color32{0, 0, 0, 255})) << "not yet where it ends";
}

// Each part of a three-colour picture lands where the transform puts it, for turns that SDL
// handles by different routes (triangles, quarter turns, mirrors).
TEST(SdlCanvas, RotatedAndMirroredPicturesLandWhereTheTransformPutsThem) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  constexpr Color32 kGreen{0, 255, 0, 255};
  // Left half: red below, green above; right half blue. Local rect (0, -20)..(100, 20).
  auto picture = Texture::Create(100, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x) picture->SetPixel(x, y, x >= 50 ? kBlue : y < 20 ? kRed : kGreen);
  struct Probe {
    Vector2 local;
    Color32 color;
  } probes[] = {{{25, -10}, kRed}, {{25, 10}, kGreen}, {{75, -10}, kBlue}, {{75, 10}, kBlue}, {{10, -15}, kRed}};
  auto at = [](float degrees, Vector3 scale) { return Affine2D::Make({100, -100, 0}, degrees, scale); };
  // A parent stretched along x over a turned child: sheared, drawn as triangles.
  Affine2D sheared = Affine2D::Make({100, -100, 0}, 0, {1.6f, 1, 1}) * Affine2D::Make({}, 30, Vector3::One());
  struct Pose {
    const char* name;
    Affine2D m;
  } poses[] = {{"upright", at(0, {1, 1, 1})},      {"30 deg", at(30, {1, 1, 1})},
               {"90 deg", at(90, {1, 1, 1})},      {"180 deg", at(180, {1, 1, 1})},
               {"270 deg", at(270, {1, 1, 1})},    {"mirrored", at(0, {-1, 1, 1})},
               {"90 deg flipped", at(90, {1, -1, 1})}, {"45 deg stretched", at(45, {1.5f, 0.8f, 1})},
               {"sheared", sheared}};
  for (const Pose& pose : poses) {
    h.Canvas().Clear({0, 0, 0, 1});
    const Affine2D& m = pose.m;
    h.Canvas().DrawTexture(*picture, m, {0, -20, 100, 40}, {0, 0, 1, 1}, {1, 1, 1, 1});
    auto frame = GrabFrame(h.Canvas());
    for (const Probe& probe : probes) {
      Vector3 world = m.Apply({probe.local.x, probe.local.y, 0});
      EXPECT_EQ(At(*frame, {world.x, world.y}), probe.color)
          << pose.name << ", local " << probe.local.x << "," << probe.local.y;
    }
    // Just past the far end of the picture nothing is drawn.
    Vector3 beyond = m.Apply({110, 0, 0});
    EXPECT_EQ(At(*frame, {beyond.x, beyond.y}), (Color32{0, 0, 0, 255})) << pose.name;
  }
}

// Clips intersect while nested, an empty intersection draws nothing, popping restores.
TEST(SdlCanvas, NestedClipsIntersectAndPopRestores) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  Canvas& canvas = h.Canvas();
  canvas.Clear({0, 0, 0, 1});
  canvas.PushClip({-100, -100, 200, 200});
  canvas.PushClip({0, 0, 300, 300});
  canvas.FillRect(Affine2D{}, {-640, -360, 1280, 720}, {1, 0, 0, 1});  // lands on (0..100, 0..100) only
  canvas.PushClip({500, 500, 10, 10});                                  // outside: nothing at all
  canvas.FillRect(Affine2D{}, {-640, -360, 1280, 720}, {0, 1, 0, 1});
  canvas.PopClip();
  canvas.PopClip();
  canvas.FillRect(Affine2D{}, {-50, -50, 20, 20}, {0, 0, 1, 1});  // inside the outer clip again
  canvas.PopClip();
  canvas.FillRect(Affine2D{}, {400, 300, 20, 20}, {1, 1, 1, 1});  // unclipped
  auto frame = GrabFrame(h.Canvas());
  EXPECT_EQ(At(*frame, {50, 50}), kRed);
  EXPECT_EQ(At(*frame, {-50, 50}), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(At(*frame, {150, 150}), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(At(*frame, {-40, -40}), kBlue);
  EXPECT_EQ(At(*frame, {410, 310}), (Color32{255, 255, 255, 255}));
}

// Changed pixels reach the screen after Apply; a texture drawn by an earlier renderer (a
// closed window) is uploaded afresh by the next one instead of using a dead copy.
TEST(SdlCanvas, ReuploadsChangedTexturesAndOutlivesItsRenderer) {
  auto picture = SolidTexture(20, 20, kRed);
  {
    HeadlessPlatform first;
    ASSERT_TRUE(first.ok);
    first.Canvas().DrawTexture(*picture, Affine2D{}, {0, 0, 20, 20}, {0, 0, 1, 1}, {1, 1, 1, 1});
    EXPECT_EQ(At(*GrabFrame(first.Canvas()), {10, 10}), kRed);
    EXPECT_EQ(first.Canvas().Textures().LiveCopies(), 1);
  }
  HeadlessPlatform second;
  ASSERT_TRUE(second.ok);
  second.Canvas().Clear({0, 0, 0, 1});
  second.Canvas().DrawTexture(*picture, Affine2D{}, {0, 0, 20, 20}, {0, 0, 1, 1}, {1, 1, 1, 1});
  EXPECT_EQ(At(*GrabFrame(second.Canvas()), {10, 10}), kRed);

  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) picture->SetPixel(x, y, kBlue);
  second.Canvas().DrawTexture(*picture, Affine2D{}, {0, 0, 20, 20}, {0, 0, 1, 1}, {1, 1, 1, 1});
  EXPECT_EQ(At(*GrabFrame(second.Canvas()), {10, 10}), kRed) << "no upload before Apply";
  picture->Apply();
  second.Canvas().DrawTexture(*picture, Affine2D{}, {0, 0, 20, 20}, {0, 0, 1, 1}, {1, 1, 1, 1});
  EXPECT_EQ(At(*GrabFrame(second.Canvas()), {10, 10}), kBlue);
  EXPECT_EQ(second.Canvas().Textures().Uploads(), 2);
  picture.reset();
  EXPECT_EQ(second.Canvas().Textures().LiveCopies(), 0);
}
