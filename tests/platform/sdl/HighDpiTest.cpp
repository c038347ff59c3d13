// A 1280 × 720 window on a screen of pixel scale 2 has a 2560 × 1440 drawable: the layout is
// the same in virtual units, and pictures and text are rasterised for the finer pixels, not
// stretched from the 1x ones.
#include <gtest/gtest.h>

#include "HeadlessPlatform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UILabel.h"

namespace {
TEST(HighDpi, PicturesAndTextAreRasterisedAtThePixelScale) {
  struct Case {
    int width, height;
    float pixelScale;
  };
  int textHeightAt1x = 0;
  for (const Case& c : {Case{1280, 720, 1}, Case{2560, 1440, 2}}) {
    HeadlessPlatform h(c.width, c.height);
    ASSERT_TRUE(h.ok);
    Resources::SetAssetRoot(SdlPlatform::AssetFolder());
    EXPECT_FLOAT_EQ(Screen::VirtualWidth(), 1280) << c.width;
    EXPECT_FLOAT_EQ(Screen::PixelsPerUnit(), c.pixelScale) << c.width;

    auto gear = Resources::LoadTexture("UI/Settings");
    ASSERT_NE(gear, nullptr);
    EXPECT_NEAR(gear->Width(), gear->NativeWidth() * c.pixelScale, 1) << c.width << ": the picture's own pixels";
    EXPECT_NEAR(gear->Height(), gear->NativeHeight() * c.pixelScale, 1) << c.width;

    Scene scene;
    auto* label = scene.CreateObject("Title")->AddComponent<UILabel>();
    label->text = "Zestora";
    label->fontSize = 40;
    label->width = 600;
    auto text = label->TextTexture();
    ASSERT_NE(text, nullptr);
    // One line a little taller than the font's size; at scale 2 twice the 1x one.
    if (c.pixelScale == 1) textHeightAt1x = text->Height();
    EXPECT_GE(text->Height(), int(40 * c.pixelScale)) << c.width;
    EXPECT_NEAR(text->Height(), textHeightAt1x * c.pixelScale, 2) << c.width;
    EXPECT_NEAR(label->PrintedSize().y * c.pixelScale, text->Height(), 1) << c.width << ": drawn at its virtual size";
  }
}
}  // namespace
