// Drawing only the rectangle that changed leaves exactly the pixels a whole redraw would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "HeadlessPlatform.h"
#include "platform/engine/Scene.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITexture.h"

namespace {
std::shared_ptr<Texture> Gradient(int w, int h, uint8_t alpha) {
  auto t = Texture::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, {uint8_t(x * 3), uint8_t(y * 5), 160, alpha});
  return t;
}

// A landscape frame, and a portrait one, which is more than 720 units tall.
class PartialRedraw : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PartialRedraw, EveryKindOfChangeMatchesAWholeRedraw) {
  const auto [width, height] = GetParam();
  const int area = width * height;
  HeadlessPlatform h(width, height);
  ASSERT_TRUE(h.ok);
  const float perUnit = height / Screen::VirtualSizeFor(width, height).y;
  Scene scene;
  auto* draw = new UIDrawSystem(&h.Canvas());
  scene.AddSystem(std::unique_ptr<FrameSystem>(draw));
  draw->skipUnchangedFrames = true;

  auto* back = scene.CreateObject("Back")->AddComponent<UITexture>();
  back->mainTexture = Gradient(int(std::lround(1280 * perUnit)), int(std::lround(720 * perUnit)), 255);
  back->width = 1280;
  back->height = 720;
  auto* card = scene.CreateObject("Card")->AddComponent<UITexture>();
  card->mainTexture = Gradient(100, 50, 180);
  card->width = 200;
  card->height = 100;
  auto* over = scene.CreateObject("Over")->AddComponent<UIColorRect>();
  over->gameObject()->localPosition = {60, 30, 0};
  over->width = over->height = 120;
  over->color = {1, 0.5f, 0, 0.6f};
  auto* window = scene.CreateObject("Window")->AddComponent<UIPanel>();
  window->clipping = UIPanel::Clipping::SoftClip;
  window->clipSize = {160, 160};
  window->gameObject()->localPosition = {-300, 0, 0};
  auto* inside = scene.CreateObject("Inside", window->gameObject())->AddComponent<UIColorRect>();
  inside->width = inside->height = 300;
  inside->color = {0, 1, 0, 1};
  scene.RunFrames(2);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"move under a blended one", [&] { card->gameObject()->localPosition = {40, 20, 0}; }},
      {"fade", [&] { over->color.a = 0.3f; }},
      {"grow", [&] { card->gameObject()->localScale = {1.08f, 1.08f, 1}; }},
      {"order swapped", [&] { card->depth = 3; }},
      {"switched off", [&] { over->gameObject()->SetActive(false); }},
      {"switched on", [&] { over->gameObject()->SetActive(true); }},
      {"content moved in its clip window", [&] { inside->gameObject()->localPosition = {70, 50, 0}; }},
      {"picture pixels changed", [&] {
         card->mainTexture->SetPixel(5, 5, {255, 255, 255, 255});
         card->mainTexture->Apply();
       }},
  };
  // Applies a change, draws it in part and then whole: returns the pixels the part took.
  auto drawnInPart = [&](const char* what, const std::function<void()>& apply) {
    apply();
    scene.Tick(1.0 / 60);
    EXPECT_TRUE(draw->DrewLastFrame()) << what;
    int64_t part = draw->PixelsDrawnLastFrame();
    EXPECT_LT(part, area / 2) << what << ": drawn in part";
    EXPECT_GT(part, 0) << what;
    auto partial = GrabFrame(h.Canvas());
    draw->Invalidate();
    scene.Tick(1.0 / 60);
    EXPECT_EQ(draw->PixelsDrawnLastFrame(), area);
    auto whole = GrabFrame(h.Canvas());
    EXPECT_EQ(0, std::memcmp(partial->Data(), whole->Data(), partial->Stride() * size_t(partial->Height()))) << what;
    return part;
  };
  // The card is drawn scaled from "grow" on; a scaled copy cut by a clip samples differently,
  // so it is redrawn whole, and the frames still match to the bit.
  for (const Change& c : changes) drawnInPart(c.what, c.apply);

  // Two changes far apart are two redraws, each of what it takes alone, not one box over both.
  int64_t cardAlone = drawnInPart("card alone", [&] { card->gameObject()->localPosition.y += 30; });
  int64_t insideAlone = drawnInPart("inside alone", [&] { inside->gameObject()->localPosition.x -= 20; });
  int64_t both = drawnInPart("both apart", [&] {
    card->gameObject()->localPosition.y -= 30;
    inside->gameObject()->localPosition.x += 20;
  });
  EXPECT_EQ(both, cardAlone + insideAlone);

  // Under a stretched background every change is drawn as a whole frame.
  back->mainTexture = Gradient(64, 36, 255);
  scene.Tick(1.0 / 60);
  over->gameObject()->localPosition.x += 10;
  scene.Tick(1.0 / 60);
  EXPECT_EQ(draw->PixelsDrawnLastFrame(), area);
}

INSTANTIATE_TEST_SUITE_P(Frames, PartialRedraw, ::testing::Values(std::pair{640, 360}, std::pair{360, 640}));

// A button pulsing over a backdrop, a dim and a card: after its first frames the layers under
// it are put back from kept pixels, and every frame still equals a whole redraw, also when
// something under the button changes or the button stops being the first change.
TEST(PartialRedrawOverKeptLayers, APulseOverADimAndACardMatchesAWholeRedrawEveryFrame) {
  HeadlessPlatform h(640, 360);
  ASSERT_TRUE(h.ok);
  Scene scene;
  auto* draw = new UIDrawSystem(&h.Canvas());
  scene.AddSystem(std::unique_ptr<FrameSystem>(draw));
  draw->skipUnchangedFrames = true;
  UIDrawSystem whole(&h.Canvas());  // the same scene drawn whole, every frame

  auto* back = scene.CreateObject("Back")->AddComponent<UITexture>();
  back->mainTexture = Gradient(640, 360, 255);
  back->width = 1280;
  back->height = 720;
  auto* dim = scene.CreateObject("Dim")->AddComponent<UIColorRect>();
  dim->width = 1400;
  dim->height = 800;
  dim->color = {0, 0, 0, 0.5f};
  auto* card = scene.CreateObject("Card")->AddComponent<UITexture>();
  card->mainTexture = Gradient(150, 100, 200);
  card->width = 300;
  card->height = 200;
  auto* mark = scene.CreateObject("Mark")->AddComponent<UIColorRect>();
  mark->gameObject()->localPosition = {40, -20, 0};
  mark->width = mark->height = 50;
  mark->color = {0, 0.6f, 1, 0.8f};
  GameObject* pulse = scene.CreateObject("Pulse");
  pulse->localPosition = {20, -30, 0};
  auto* breathe = pulse->AddComponent<TweenScale>();
  breathe->to = {1.3f, 1.3f, 1};  // outgrows the first pixels kept around it
  breathe->duration = 0.8f;
  breathe->style = UITweener::Style::PingPong;
  breathe->easing = Easing::EaseInOut;
  auto* button = scene.CreateObject("Button", pulse)->AddComponent<UITexture>();
  button->mainTexture = Gradient(60, 40, 230);
  button->width = 120;
  button->height = 80;
  auto* above = scene.CreateObject("Above", pulse)->AddComponent<UIColorRect>();
  above->width = above->height = 30;
  above->color = {1, 1, 1, 0.7f};
  scene.RunFrames(2);

  for (int frame = 0; frame < 80; ++frame) {
    if (frame == 30) mark->color.a = 0.4f;                            // under the button: kept again
    if (frame == 45) card->gameObject()->localPosition = {4, 2, 0};   // the same
    if (frame == 60) mark->gameObject()->SetActive(false);            // fewer widgets: drawn as before
    if (frame == 62) mark->gameObject()->SetActive(true);
    scene.Tick(1.0 / 30);
    ASSERT_TRUE(draw->DrewLastFrame()) << "frame " << frame;
    EXPECT_LT(draw->PixelsDrawnLastFrame(), 640 * 360 / 2) << "frame " << frame;
    auto partial = GrabFrame(h.Canvas());
    whole.OnDraw(scene);
    auto wholeFrame = GrabFrame(h.Canvas());
    ASSERT_EQ(0, std::memcmp(partial->Data(), wholeFrame->Data(), partial->Stride() * size_t(partial->Height())))
        << "frame " << frame;
  }
  EXPECT_GT(draw->FramesOverKeptUnderlay(), 60);
}
}  // namespace
