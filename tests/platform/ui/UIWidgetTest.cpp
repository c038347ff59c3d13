/*
 * Exercises the UI widgets against the fixture's scene: where a widget lies in world units and
 * window pixels, what size it takes from its picture, and what reaches the canvas when frames run.
 * A test builds objects, changes their fields, ticks the scene and then reads canvas.calls,
 * textRenders or the log. canvas.calls holds the latest frame's draws only, while textRenders and
 * the log counts add up over a test.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/ui/Camera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace {
using uitest::UIFixture;

class UIWidgetTest : public UIFixture {};

struct GeometryCase {
  int screenW, screenH;
  // A fraction of the widget's size, measured from its lower left corner. The object sits at -40 +
  // 100 = 60, so pivot 0.5 puts the left edge at 60 - 100 = -40, pivot 0 at 60 and pivot 1 at 60 -
  // 200 = -140.
  Vector2 pivot;
  Rect world;   // expected world rect of a 200×100 widget at (100, 50) under a parent at (-40, 0)
  Rect pixels;  // the same rect in window pixels (bottom-left origin)
};

TEST_F(UIWidgetTest, WorldRectAndPixelsFollowPivotAndScreenSize) {
  const GeometryCase cases[] = {
      {1280, 720, {0.5f, 0.5f}, {-40, 0, 200, 100}, {600, 360, 200, 100}},
      {1280, 720, {0, 0}, {60, 50, 200, 100}, {700, 410, 200, 100}},
      {1280, 720, {1, 1}, {-140, -50, 200, 100}, {500, 310, 200, 100}},
      // 4:3 at 768 pixels high: the world rect stays, pixels scale by 768/720 about the centre.
      {1024, 768, {0.5f, 0.5f}, {-40, 0, 200, 100}, {512 - 40 * 768 / 720.f, 384, 200 * 768 / 720.f, 100 * 768 / 720.f}},
  };
  GameObject* parent = scene.CreateObject("parent");
  parent->localPosition = {-40, 0, 0};
  auto* w = scene.CreateObject("pic", parent)->AddComponent<UITexture>();
  w->gameObject()->localPosition = {100, 50, 0};
  w->width = 200;
  w->height = 100;
  // Created once, before the screen sizes change, so its conversions have to follow the current
  // size. World (0, 0) lands on the window's centre: at 1280x720, x = -40 becomes 640 - 40 = 600.
  auto* camera = scene.CreateObject("camera")->AddComponent<Camera>();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH << " pivot " << c.pivot.x << "," << c.pivot.y);
    Screen::SetSize(c.screenW, c.screenH);
    w->pivot = c.pivot;
    Rect r = w->WorldBounds();
    EXPECT_NEAR(r.x, c.world.x, 1e-3);
    EXPECT_NEAR(r.y, c.world.y, 1e-3);
    EXPECT_NEAR(r.width, c.world.width, 1e-3);
    EXPECT_NEAR(r.height, c.world.height, 1e-3);
    // Both corners are converted, so their difference checks the scale separately from the offset.
    Vector2 low = camera->WorldToScreen({r.x, r.y});
    Vector2 high = camera->WorldToScreen({r.x + r.width, r.y + r.height});
    EXPECT_NEAR(low.x, c.pixels.x, 1e-2);
    EXPECT_NEAR(low.y, c.pixels.y, 1e-2);
    EXPECT_NEAR(high.x - low.x, c.pixels.width, 1e-2);
    EXPECT_NEAR(high.y - low.y, c.pixels.height, 1e-2);
    // The inverse must lead back to the same world point at every screen size.
    Vector2 back = camera->ScreenToWorld(low);
    EXPECT_NEAR(back.x, r.x, 1e-3);
    EXPECT_NEAR(back.y, r.y, 1e-3);
  }
}

TEST_F(UIWidgetTest, CameraUsesItsObjectsTransform) {
  auto* camera = scene.CreateObject("paintCamera")->AddComponent<Camera>();
  // The window's centre pixel now shows x = 1000, so world (1100, 10) is 100 right of it and 10
  // above: 640 + 100 = 740 and 360 + 10 = 370.
  camera->gameObject()->localPosition = {1000, 0, 0};
  Vector2 centre = camera->ScreenToWorld({640, 360});
  EXPECT_NEAR(centre.x, 1000, 1e-3);
  Vector2 pixel = camera->WorldToScreen({1100, 10});
  EXPECT_NEAR(pixel.x, 740, 1e-3);
  EXPECT_NEAR(pixel.y, 370, 1e-3);
}

TEST_F(UIWidgetTest, MakePixelPerfectTakesTheNativeSize) {
  auto* w = scene.CreateObject("pic")->AddComponent<UITexture>();
  w->MakePixelPerfect();  // no picture: untouched
  EXPECT_EQ(w->width, 100);
  auto t = Texture::Create(512, 256);
  // The native size differs from the 512x256 pixels on purpose, to show which of the two the
  // widget takes.
  t->SetNativeSize(256, 128);  // an SVG drawn at twice its size
  w->SetTexture(t);
  w->MakePixelPerfect();
  EXPECT_EQ(w->width, 256);
  EXPECT_EQ(w->height, 128);

  WritePicture("BunItems/Cheese1", 90, 30);
  // Replaces the texture set by hand, so the next size must come from the new picture and not stay
  // at 256x128.
  w->SetPicture("BunItems/Cheese1");
  w->MakePixelPerfect();
  EXPECT_EQ(w->width, 90);
  EXPECT_EQ(w->height, 30);
}

TEST_F(UIWidgetTest, MissingPictureDrawsNothingAndWarnsOnce) {
  auto* w = scene.CreateObject("pic")->AddComponent<UITexture>();
  // Starts with a picture in place, so the null texture below proves that a failed load clears the
  // old one.
  w->SetTexture(uitest::NamedTexture("Old"));
  w->SetPicture("BunItems/NoSuchThing");
  EXPECT_EQ(w->mainTexture, nullptr);
  // Asking again for the same missing name, and then drawing, must not add a second warning.
  w->SetPicture("BunItems/NoSuchThing");
  scene.RunFrames(2);
  EXPECT_TRUE(canvas.calls.empty());
  EXPECT_EQ(Log::Count("NoSuchThing", LogLevel::Warning), 1);
}

TEST_F(UIWidgetTest, SpriteLoadsByNameFromTheUIFolder) {
  WritePicture("UI/button_sound", 64, 48);
  auto* s = scene.CreateObject("sound")->AddComponent<UISprite>();
  s->SetSpriteName("button_sound");
  s->MakePixelPerfect();
  EXPECT_EQ(s->width, 64);
  EXPECT_EQ(s->height, 48);
  scene.Tick(kStep);
  ASSERT_EQ(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].texture, "button_sound");

  // Written straight to the field, without SetSpriteName, so the change has to be noticed when the
  // sprite is drawn.
  s->spriteName = "button_mute";  // unknown: nothing drawn, one warning however often drawn
  scene.RunFrames(3);
  EXPECT_TRUE(canvas.calls.empty());
  EXPECT_EQ(Log::Count("UI/button_mute", LogLevel::Warning), 1);
}

TEST_F(UIWidgetTest, LabelRendersOnlyWhenSomethingShapingItChanges) {
  auto* label = scene.CreateObject("title")->AddComponent<UILabel>();
  label->text = "Zestora";
  label->width = 400;
  // Three frames but one render: the label keeps its rendered text between draws.
  scene.RunFrames(3);
  EXPECT_EQ(textRenders, 1);
  ASSERT_EQ(canvas.calls.size(), 1u);
  // 32 units at 1 pixel per unit; the fake makes text half as wide as high per letter.
  const auto& call = canvas.calls[0];
  EXPECT_EQ(call.texture, "text:Zestora");
  EXPECT_FLOAT_EQ(call.rect.height, 32);
  // Seven letters of 32 / 2 = 16 units make 112, and half of that to the left of the centre gives
  // x = -56. The widget's own width of 400 does not stretch the text.
  EXPECT_FLOAT_EQ(call.rect.width, 7 * 16);
  EXPECT_FLOAT_EQ(call.rect.x, -56) << "centred in the widget";

  label->color = {1, 0, 0, 1};  // tint only: no new render
  scene.Tick(kStep);
  EXPECT_EQ(textRenders, 1);
  EXPECT_EQ(canvas.calls[0].tint, label->color);

  label->text = "Yum";
  scene.RunFrames(2);
  EXPECT_EQ(textRenders, 2);
  label->fontSize = 40;
  scene.Tick(kStep);
  EXPECT_EQ(textRenders, 3);

  Screen::SetSize(2560, 1440);  // twice the pixels: sharper text, same size in units
  scene.RunFrames(2);
  // The pixel density is part of what shapes the text, so a new screen size alone costs one
  // render, and the second frame reuses it.
  EXPECT_EQ(textRenders, 4);
  EXPECT_FLOAT_EQ(canvas.calls[0].rect.height, 40);
}

TEST_F(UIWidgetTest, LabelWithoutRasterizerDrawsNothing) {
  TextRasterizer::SetCurrent(nullptr);
  auto* label = scene.CreateObject("title")->AddComponent<UILabel>();
  label->text = "Hello";
  scene.RunFrames(2);
  EXPECT_TRUE(canvas.calls.empty());
  EXPECT_EQ(label->PrintedSize().x, 0);
}

TEST_F(UIWidgetTest, PanelViewSizeIsTheClipWindowOrTheScreen) {
  Screen::SetSize(1024, 768);
  auto* panel = scene.CreateObject("addOn")->AddComponent<UIPanel>();
  // Without clipping the view is the whole window, given in pixels; the clip size below is set in
  // units and has to be scaled.
  EXPECT_EQ(panel->GetViewSize(), (Vector2{1024, 768}));
  panel->clipping = UIPanel::Clipping::SoftClip;
  panel->clipSize = {360, 180};
  Vector2 size = panel->GetViewSize();
  EXPECT_NEAR(size.x, 384, 1e-3);  // 360 units at 768/720 pixels per unit
  EXPECT_NEAR(size.y, 192, 1e-3);
}

}  // namespace
