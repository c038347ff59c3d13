#include <gtest/gtest.h>

#include "HeadlessPlatform.h"
#include "platform/sdl/SdlTextRasterizer.h"

namespace {
// Counts opaque white pixels and checks nothing else is coloured.
int WhitePixels(const Texture& t) {
  int n = 0;
  for (int y = 0; y < t.Height(); ++y)
    for (int x = 0; x < t.Width(); ++x) {
      Color32 c = t.GetPixel(x, y);
      if (c.a > 200) {
        EXPECT_EQ(c.r, 255);
        EXPECT_EQ(c.b, 255);
        ++n;
      }
    }
  return n;
}
}  // namespace

// White on transparent; bold is heavier; a narrow wrap width makes more lines.
TEST(SdlTextRasterizer, RendersWhiteTextThatWrapsAndBolds) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  auto* text = dynamic_cast<SdlTextRasterizer*>(TextRasterizer::Current());
  ASSERT_TRUE(text);
  EXPECT_NE(text->RegularFile().find("Comfortaa"), std::string::npos) << text->RegularFile();

  auto plain = text->Render("Play again", 40, 0, false);
  auto bold = text->Render("Play again", 40, 0, true);
  auto wrapped = text->Render("Play again", 40, 150, false);
  ASSERT_TRUE(plain && bold && wrapped);
  EXPECT_EQ(plain->Format(), TextureFormat::RGBA32);
  EXPECT_GE(plain->Height(), 40);
  EXPECT_LT(plain->Height(), 80);
  EXPECT_EQ(plain->GetPixel(0, 0).a, 0);
  EXPECT_GT(WhitePixels(*bold), WhitePixels(*plain));
  EXPECT_GT(WhitePixels(*plain), 200);
  EXPECT_GE(wrapped->Height(), 2 * plain->Height() - 4);
  EXPECT_LE(wrapped->Width(), 150);
  auto empty = text->Render("", 40, 0, false);
  ASSERT_TRUE(empty);
  EXPECT_EQ(WhitePixels(*empty), 0);
}

TEST(SdlTextRasterizer, NoFontGivesNothingAndOneWarning) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  SdlTextRasterizer text("/nonexistent/font.ttf", "");
  Log::Clear();
  EXPECT_EQ(text.Render("Hello", 30, 0, false), nullptr);
  EXPECT_EQ(text.Render("Hello", 50, 0, true), nullptr);
  EXPECT_EQ(Log::Count("font", LogLevel::Warning), 1);
  EXPECT_EQ(Log::Lines().size(), 1u);
}
