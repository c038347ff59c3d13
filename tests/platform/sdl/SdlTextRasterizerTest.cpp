#include <gtest/gtest.h>

#include "HeadlessPlatform.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <memory>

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

bool InkInColumns(const Texture& t, int fromX, int toX, int fromY, int toY) {
  for (int y = std::max(0, fromY); y < std::min(t.Height(), toY); ++y)
    for (int x = std::max(0, fromX); x < std::min(t.Width(), toX); ++x)
      if (t.GetPixel(x, y).a > 60) return true;
  return false;
}

// Leftmost and rightmost inked columns of the rows [fromY, toY).
std::pair<int, int> InkSpan(const Texture& t, int fromY, int toY) {
  int left = t.Width(), right = -1;
  for (int y = fromY; y < toY; ++y)
    for (int x = 0; x < t.Width(); ++x)
      if (t.GetPixel(x, y).a > 60) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return {left, right};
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

// Arabic is shaped right to left: the first word stands at the right, and the short last line
// of a wrapped paragraph hugs the right edge.
TEST(SdlTextRasterizer, ArabicReadsFromTheRight) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  TextRasterizer* text = TextRasterizer::Current();
  const std::string first = "الخصوصية";  // long
  const std::string second = "مع";       // short
  auto a = text->Render(first, 40, 0, false), b = text->Render(second, 40, 0, false);
  auto both = text->Render(first + " " + second, 40, 0, false);
  ASSERT_TRUE(a && b && both);
  ASSERT_GT(a->Width(), 3 * b->Width());
  const int w = both->Width(), hgt = both->Height();
  EXPECT_TRUE(InkInColumns(*both, w - a->Width() / 2, w, 0, hgt)) << "the first word is at the right";
  EXPECT_FALSE(InkInColumns(*both, b->Width() + 3, w - a->Width() - 3, 0, hgt)) << "the gap follows the short word";

  auto wrapped = text->Render(first + " " + first + " " + second, 40, a->Width() * 2 + 30, false);
  ASSERT_TRUE(wrapped);
  ASSERT_GE(wrapped->Height(), 2 * both->Height() - 2);
  auto top = InkSpan(*wrapped, 0, wrapped->Height() / 2), bottom = InkSpan(*wrapped, wrapped->Height() / 2, wrapped->Height());
  auto shortLine = top.first > bottom.first ? top : bottom;
  EXPECT_GT(shortLine.first, wrapped->Width() / 2);
  EXPECT_GE(shortLine.second, wrapped->Width() - 4);
  EXPECT_EQ(text->MissingCharacters(), 0);
}

// Each run takes the first font that has its characters: Latin in the game's font, Arabic in
// its own; a character no font has is counted and named once in the log.
TEST(SdlTextRasterizer, FallsBackPerRunAndReportsWhatNoFontDraws) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  TextRasterizer* text = TextRasterizer::Current();
  Log::Clear();
  auto mixed = text->Render("هل أعجبتك لعبة Zestora؟ Ağaç, żółć, „Bilder“ « ok »", 32, 0, true);
  ASSERT_TRUE(mixed);
  EXPECT_GT(WhitePixels(*mixed), 500);
  EXPECT_EQ(text->MissingCharacters(), 0);
  auto latin = text->Render("Zestora", 32, 0, true);
  auto onlyLatinWidth = latin->Width();
  EXPECT_GT(mixed->Width(), 3 * onlyLatinWidth);

  auto nowhere = text->Render("日日本", 32, 0, false);
  ASSERT_TRUE(nowhere);
  EXPECT_EQ(text->MissingCharacters(), 2);  // each character once per text
  EXPECT_EQ(Log::Count("No installed font draws", LogLevel::Warning), 2);
}

// The size told without drawing is the size drawn, for every kind of text; telling it counts
// no missing character.
TEST(SdlTextRasterizer, MeasureGivesTheSizeRenderDraws) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  TextRasterizer* text = TextRasterizer::Current();
  struct Case {
    const char* utf8;
    int pixelHeight, wrap;
    bool bold;
  } cases[] = {
      {"Play again", 40, 0, false},
      {"Play again", 40, 150, true},
      {"", 30, 0, false},
      {"First line\nand a second, longer one that wraps", 28, 300, false},
      {"هل أعجبتك لعبة Zestora؟ Ağaç, żółć", 32, 260, true},
      {"日日本 missing", 24, 0, false},
  };
  for (const Case& c : cases) {
    auto measured = text->Measure(c.utf8, c.pixelHeight, c.wrap, c.bold);
    EXPECT_EQ(text->MissingCharacters(), 0) << c.utf8;
    auto drawn = text->Render(c.utf8, c.pixelHeight, c.wrap, c.bold);
    ASSERT_TRUE(measured && drawn) << c.utf8;
    EXPECT_EQ(measured->first, drawn->Width()) << c.utf8;
    EXPECT_EQ(measured->second, drawn->Height()) << c.utf8;
  }
}

namespace {
// The game's rasterizer, counting its renders, and telling sizes only if asked to.
class CountedText : public TextRasterizer {
 public:
  CountedText(bool measures, int* renders) : measures_(measures), renders_(renders) {}
  std::shared_ptr<Texture> Render(const std::string& utf8, int pixelHeight, int wrap, bool bold) override {
    ++*renders_;
    return inner_.Render(utf8, pixelHeight, wrap, bold);
  }
  std::optional<std::pair<int, int>> Measure(const std::string& utf8, int pixelHeight, int wrap, bool bold) override {
    return measures_ ? inner_.Measure(utf8, pixelHeight, wrap, bold) : std::nullopt;
  }

 private:
  SdlTextRasterizer inner_;
  bool measures_;
  int* renders_;
};
}  // namespace

// A text too tall for its place shrinks to the same size and the same pixels whether the sizes
// are measured first or every step is drawn; measured, it is drawn once.
TEST(SdlTextRasterizer, AShrinkingLabelIsDrawnOnceAtTheSizeThatFits) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  struct Result {
    float fontSize = 0;
    std::shared_ptr<Texture> picture;
    int renders = 0;
  };
  auto label = [](bool measures, float maxHeight) {
    Result r;
    TextRasterizer::SetCurrent(std::make_unique<CountedText>(measures, &r.renders));
    Scene scene;
    auto* text = scene.CreateObject("Text")->AddComponent<UILabel>();
    text->text =
        "A long text for a small card: it wraps over many lines, so it has to shrink a few steps "
        "before it fits the height it is given, as a long translation does.";
    text->fontSize = 28;
    text->width = 400;
    text->maxHeight = maxHeight;
    text->minFontSize = 12;
    r.fontSize = text->PrintedFontSize();
    r.picture = text->TextTexture();
    return r;
  };
  for (float maxHeight : {120.0f, 60.0f, 1000.0f}) {
    Result stepped = label(false, maxHeight), measured = label(true, maxHeight);
    ASSERT_TRUE(stepped.picture && measured.picture);
    EXPECT_EQ(measured.fontSize, stepped.fontSize) << maxHeight;
    EXPECT_EQ(measured.renders, 1) << maxHeight;
    ASSERT_EQ(measured.picture->Width(), stepped.picture->Width());
    ASSERT_EQ(measured.picture->Height(), stepped.picture->Height());
    EXPECT_TRUE(std::equal(measured.picture->Data(), measured.picture->Data() + measured.picture->Stride() * measured.picture->Height(),
                           stepped.picture->Data()))
        << maxHeight;
    if (maxHeight < 1000) EXPECT_GT(stepped.renders, 1) << "the text must have had to shrink at " << maxHeight;
    if (maxHeight < 1000) EXPECT_LT(measured.fontSize, 28);
  }
}
