// Pictures that can be made at any size are drawn from a raster of the size they are shown,
// one per size in use, and not made again while a scale tween moves them.
#include <gtest/gtest.h>

#include <map>

#include "UITestSupport.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UITexture.h"

namespace {
using uitest::UIFixture;

class SizedRasterTest : public UIFixture {
 protected:
  // A picture of 100 × 50 pixels whose source counts the sizes it was asked for.
  std::shared_ptr<Texture> Scalable() {
    auto t = Texture::CreateDeferred(100, 50, TextureFormat::RGBA32,
                                     [this](uint8_t*, int w, int h, TextureFormat) {
                                       ++made[{w, h}];
                                       return true;
                                     },
                                     true);
    t->SetName("scalable");
    return t;
  }
  UITexture* Widget(const std::shared_ptr<Texture>& picture, float w, float h) {
    auto* widget = scene.CreateObject("W")->AddComponent<UITexture>();
    widget->mainTexture = picture;
    widget->width = w;
    widget->height = h;
    return widget;
  }
  // The size of the picture the widget drew last.
  std::pair<int, int> DrawnSize(const UITexture* widget) {
    const Texture* held = widget->Raster().Held();
    const Texture& t = held ? *held : *widget->mainTexture;
    return {t.Width(), t.Height()};
  }
  // Pixels are made when a picture is drawn or read: read every held raster.
  void Decode(std::initializer_list<const UITexture*> widgets) {
    for (const UITexture* w : widgets)
      if (w->Raster().Held()) w->Raster().Held()->GetPixel(0, 0);
  }
  std::map<std::pair<int, int>, int> made;
};

TEST_F(SizedRasterTest, EachShownSizeIsMadeOnceAndSharedAndPlainPicturesStayAsTheyAre) {
  auto picture = Scalable();
  UITexture* shrunk = Widget(picture, 80, 40);
  UITexture* same = Widget(picture, 80, 40);
  UITexture* stretched = Widget(picture, 300, 50);
  UITexture* native = Widget(picture, 100, 50);
  auto plain = uitest::NamedTexture("plain", 100, 50);
  UITexture* fixed = Widget(plain, 80, 40);
  scene.RunFrames(3);
  Decode({shrunk, same, stretched, native});
  EXPECT_EQ(DrawnSize(shrunk), (std::pair{80, 40}));
  EXPECT_EQ(shrunk->Raster().Held(), same->Raster().Held()) << "one raster per size";
  EXPECT_EQ(DrawnSize(stretched), (std::pair{300, 50})) << "another shape is made in that shape";
  EXPECT_EQ(native->Raster().Held(), nullptr) << "the picture's own size needs no other raster";
  EXPECT_EQ(fixed->Raster().Held(), nullptr);
  EXPECT_EQ((std::map<std::pair<int, int>, int>{{{80, 40}, 1}, {{300, 50}, 1}}), made);

  // What the canvas was given is the raster, drawn over the widget's rect as before.
  int sized = 0;
  for (const auto& call : canvas.calls) sized += call.texture == "scalable";
  EXPECT_EQ(sized, 4);

  // A size no widget holds any more is let go.
  std::weak_ptr<Texture> stretchedRaster = picture->RasterAt(300, 50);
  stretched->width = 100;
  scene.RunFrames(4);
  EXPECT_TRUE(stretchedRaster.expired());
  EXPECT_EQ(stretched->Raster().Held(), nullptr);
}

TEST_F(SizedRasterTest, AScaleTweenDrawsTheRestSizeRasterScaledUntilANewSizeHolds) {
  auto picture = Scalable();
  UITexture* button = Widget(picture, 80, 40);
  scene.RunFrames(2);
  const Texture* rest = button->Raster().Held();
  ASSERT_NE(rest, nullptr);
  Decode({button});
  auto* pulse = button->gameObject()->AddComponent<TweenScale>();
  pulse->from = {1, 1, 1};
  pulse->to = {1.5f, 1.5f, 1};
  pulse->duration = 0.5f;
  scene.RunFrames(20);
  EXPECT_TRUE(pulse->Enabled());
  EXPECT_EQ(button->Raster().Held(), rest) << "no raster per frame of a pulse";
  for (int i = 0; i < 20 && pulse->Enabled(); ++i) scene.RunFrames(1);  // the tween ends at 1.5
  ASSERT_FALSE(pulse->Enabled());
  // As the game's loop runs: a frame only while one is asked for.
  for (int i = 0; i < 10 && scene.FrameRequested(); ++i) scene.RunFrames(1);
  EXPECT_EQ(DrawnSize(button), (std::pair{120, 60})) << "the loop slept before the new size was taken";
  Decode({button});
  EXPECT_EQ((std::map<std::pair<int, int>, int>{{{80, 40}, 1}, {{120, 60}, 1}}), made);
}
// A press bounce springs back by fractions of a pixel: rounded, its size sits a pixel short for
// several frames while it still moves. Only a size that holds still gets a raster of its own.
TEST_F(SizedRasterTest, ABounceCreepingBackMakesNoRasterOnTheWay) {
  auto picture = Scalable();
  UITexture* button = Widget(picture, 80, 40);
  scene.RunFrames(2);
  Decode({button});
  for (float scale : {0.9f, 0.95f, 0.988f, 0.989f, 0.99f, 0.991f, 0.992f, 0.993f, 1.0f}) {
    button->gameObject()->localScale = {scale, scale, 1};
    scene.RunFrames(1);
    Decode({button});
  }
  scene.RunFrames(SizedRaster::kSteadyFrames + 2);
  Decode({button});
  EXPECT_EQ(DrawnSize(button), (std::pair{80, 40}));
  EXPECT_EQ((std::map<std::pair<int, int>, int>{{{80, 40}, 1}}), made) << "79 wide while creeping back: no raster";
}

// First seen mid-pulse (or mid-pop), a widget takes the raster of the size it rests at, the
// one a widget first seen at rest draws through its pulse, and makes no other.
TEST_F(SizedRasterTest, FirstSeenMidTweenTakesTheRasterOfItsRestSize) {
  auto picture = Scalable();
  UITexture* atRest = Widget(picture, 80, 40);
  scene.RunFrames(2);
  Decode({atRest});
  struct Case {
    UITweener::Style style;
    Vector3 from, to;
  };
  const Case cases[] = {{UITweener::Style::PingPong, {1, 1, 1}, {1.25f, 1.25f, 1}},
                        {UITweener::Style::Once, {0.5f, 0.5f, 1}, {1, 1, 1}}};
  for (const Case& c : cases) {
    UITexture* button = Widget(picture, 80, 40);
    GameObject* parent = scene.CreateObject("Row");
    parent->localScale = {1.5f, 1.5f, 1};  // a scaled layout: the rest is 120 × 60
    button->gameObject()->SetParent(parent);
    auto* tween = button->gameObject()->AddComponent<TweenScale>();
    tween->from = c.from;
    tween->to = c.to;
    tween->duration = 0.5f;
    tween->style = c.style;
    tween->Sample(0.5f, false);  // mid-tween at first sight
    scene.RunFrames(5);
    ASSERT_TRUE(tween->Enabled());
    Decode({button});
    EXPECT_EQ(DrawnSize(button), (std::pair{120, 60}));
  }
  EXPECT_EQ((std::map<std::pair<int, int>, int>{{{80, 40}, 1}, {{120, 60}, 1}}), made);

  // Without the scaled row, the pulse draws the very raster of the widget first seen at rest.
  UITexture* pulsing = Widget(picture, 80, 40);
  auto* pulse = pulsing->gameObject()->AddComponent<TweenScale>();
  pulse->to = {1.25f, 1.25f, 1};
  pulse->style = UITweener::Style::PingPong;
  pulse->Sample(0.6f, false);
  scene.RunFrames(3);
  EXPECT_EQ(pulsing->Raster().Held(), atRest->Raster().Held());
}
}  // namespace
