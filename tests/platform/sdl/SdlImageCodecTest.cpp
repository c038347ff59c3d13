#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "HeadlessPlatform.h"
#include "platform/engine/Resources.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SvgSize.h"

namespace {
namespace fs = std::filesystem;

class SdlImageCodecTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zestora-codec-" + std::to_string(::getpid()));
    fs::create_directories(folder / "Pics");
    Resources::SetAssetRoot(folder.string());
  }
  void TearDown() override { fs::remove_all(folder); }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  fs::path folder;
};

const char* kBadge =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect x="0" y="0" width="20" height="20" fill="#ff0000"/></svg>)";
}  // namespace

TEST(SvgSize, ReadsTheRootElementsOwnSize) {
  struct Case {
    const char* text;
    float width, height;
  } cases[] = {
      {R"(<svg width="240" height="120">)", 240, 120},
      {R"(<?xml version="1.0"?><svg xmlns="x" width='30px' height='10px'>)", 30, 10},
      {R"(<svg viewBox="0 0 1600 720">)", 1600, 720},
      {R"(<svg width="100" viewBox="0,0,200,50">)", 100, 25},
      {R"(<svg stroke-width="9" width="12pt" height="3in">)", 16, 288},
      {R"(<svgx width="1" height="1"></svgx><svg
           width="7" height="8">)", 7, 8},
  };
  for (const Case& c : cases) {
    auto size = ReadSvgSize(c.text);
    ASSERT_TRUE(size) << c.text;
    EXPECT_FLOAT_EQ(size->width, c.width) << c.text;
    EXPECT_FLOAT_EQ(size->height, c.height) << c.text;
  }
  for (const char* bad : {"", "PNG", "<svg>", R"(<svg width="50%" height="50%">)", R"(<svg width="10")"})
    EXPECT_FALSE(ReadSvgSize(bad)) << bad;
}

// An SVG keeps its own width and height as native size and is rasterised at the codec's scale.
TEST_F(SdlImageCodecTest, SvgKeepsItsNativeSizeAtAnyRasterScale) {
  Write("Pics/Badge.svg", kBadge);
  for (float scale : {1.0f, 2.0f}) {
    SdlImageCodec codec(scale);
    auto t = codec.Decode((folder / "Pics/Badge.svg").string());
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->NativeWidth(), 40);
    EXPECT_FLOAT_EQ(t->NativeHeight(), 20);
    EXPECT_EQ(t->Width(), int(40 * scale));
    EXPECT_EQ(t->Height(), int(20 * scale));
    EXPECT_EQ(t->GetPixel(int(5 * scale), int(10 * scale)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t->GetPixel(int(35 * scale), int(10 * scale)).a, 0) << "right half is transparent";
  }
}

// A deferred SVG is made again at any size it is shown: its own shape, or stretched to another.
TEST_F(SdlImageCodecTest, SvgRastersAtTheSizeAskedInItsShapeOrStretched) {
  Write("Pics/Badge.svg", kBadge);
  SdlImageCodec codec(1.0f);
  auto picture = codec.DecodeLater((folder / "Pics/Badge.svg").string());
  ASSERT_TRUE(picture && picture->RastersAtAnySize());
  struct Size {
    int width, height;
  };
  // The large ones are rasterised in bands, fewer after the first screen: no row between them is lost.
  auto check = [&](Size size) {
    auto raster = picture->RasterAt(size.width, size.height);
    ASSERT_TRUE(raster) << size.width << "x" << size.height;
    EXPECT_EQ(raster->Width(), size.width);
    EXPECT_EQ(raster->Height(), size.height);
    EXPECT_FLOAT_EQ(raster->NativeWidth(), 40);
    // The red left half fills the left half of every shape.
    Color32 left = raster->GetPixel(size.width / 4, size.height / 2), right = raster->GetPixel(size.width * 3 / 4, size.height / 2);
    EXPECT_EQ(left, (Color32{255, 0, 0, 255})) << size.width << "x" << size.height;
    EXPECT_EQ(right.a, 0) << size.width << "x" << size.height;
    EXPECT_EQ(raster->GetPixel(size.width - 1, 0).a, 0) << "nothing spills to the far corner";
    EXPECT_EQ(raster->GetPixel(0, size.height - 1), (Color32{255, 0, 0, 255})) << "the red reaches the top left";
    for (int y = 1; y < size.height - 1; ++y)  // the edge rows may be antialiased
      if (raster->GetPixel(size.width / 4, y) != Color32{255, 0, 0, 255}) {
        ADD_FAILURE() << size.width << "x" << size.height << ": row " << y << " is not red on the left";
        break;
      }
  };
  for (Size size : {Size{80, 40}, Size{33, 17}, Size{200, 20}, Size{40, 60}, Size{700, 700}}) check(size);
  SdlImageCodec::FirstScreenShown();
  check(Size{720, 690});
  EXPECT_EQ(picture->RasterAt(80, 40), picture->RasterAt(80, 40)) << "one raster per size while held";
}

// PNGs round-trip through our encoder in the format they have.
TEST_F(SdlImageCodecTest, PngRoundTripKeepsFormatAndPixels) {
  SdlImageCodec codec;
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    auto t = Texture::Create(5, 3, format);
    t->SetPixel(0, 0, {10, 20, 30, 40});
    t->SetPixel(4, 2, {200, 100, 50, 255});
    std::vector<uint8_t> png;
    ASSERT_TRUE(codec.EncodePng(*t, png));
    ASSERT_TRUE(WriteFileBytes((folder / "Pics/Round.png").string(), png));
    auto back = codec.Decode((folder / "Pics/Round.png").string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Format(), format);
    EXPECT_EQ(back->GetPixel(0, 0), t->GetPixel(0, 0));
    EXPECT_EQ(back->GetPixel(4, 2), t->GetPixel(4, 2));
    EXPECT_EQ(back->GetPixel(2, 1), t->GetPixel(2, 1));
  }
}

// A missing or broken picture gives nothing and exactly one warning, also when asked again.
TEST_F(SdlImageCodecTest, MissingOrCorruptPictureWarnsOnce) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  Write("Pics/Broken.png", "\x89PNG\r\n\x1a\n not really");
  Write("Pics/NoSize.svg", "<html></html>");
  for (const char* path : {"Pics/Missing", "Pics/Broken", "Pics/NoSize"}) {
    Log::Clear();
    EXPECT_EQ(Resources::LoadTexture(path), nullptr) << path;
    EXPECT_EQ(Resources::LoadTexture(path), nullptr) << path;
    EXPECT_EQ(Log::Count(path, LogLevel::Warning), 1) << path;
    EXPECT_EQ(Log::Lines().size(), 1u) << path;
  }
}

// A picture loaded by path is sized at once but rasterised only when first drawn; after upload
// its CPU pixels go (the renderer has them) and come back the same when read; a picture the
// game writes to keeps its pixels for good; a file broken meanwhile draws empty with a warning.
TEST_F(SdlImageCodecTest, PicturesDecodeWhenFirstNeededAndKeepOneCopyAfterUpload) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  ImageCodec::SetCurrent(std::make_unique<SdlImageCodec>(2.0f));
  Write("Pics/Badge.svg", kBadge);
  Write("Pics/Other.svg", kBadge);
  auto badge = Resources::LoadTexture("Pics/Badge");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->Width(), 80);
  EXPECT_EQ(badge->Height(), 40);
  EXPECT_FALSE(badge->PixelsResident());
  auto eager = ImageCodec::Current()->Decode((folder / "Pics/Badge.svg").string());

  ASSERT_TRUE(h.Canvas().Textures().Get(*badge));
  EXPECT_FALSE(badge->PixelsResident()) << "the renderer keeps the only copy";
  EXPECT_EQ(badge->GetPixel(10, 20), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(badge->GetPixel(70, 20).a, 0);
  EXPECT_EQ(0, std::memcmp(badge->Data(), eager->Data(), eager->Stride() * size_t(eager->Height())));

  badge->SetPixel(0, 0, {1, 2, 3, 255});  // written by the game: its own from now on
  badge->Apply();
  ASSERT_TRUE(h.Canvas().Textures().Get(*badge));
  EXPECT_TRUE(badge->PixelsResident());
  EXPECT_EQ(badge->GetPixel(0, 0), (Color32{1, 2, 3, 255}));

  auto other = Resources::LoadTexture("Pics/Other");
  Write("Pics/Other.svg", "<svg broken");
  Log::Clear();
  EXPECT_EQ(other->GetPixel(10, 20).a, 0);
  EXPECT_EQ(Log::Count("could not be decoded: drawn empty"), 1);
}
