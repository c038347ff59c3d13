#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "HeadlessPlatform.h"
#include "platform/engine/Resources.h"

namespace {
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// Decodes PNG bytes with SDL_image, independently of our encoder.
std::shared_ptr<Texture> DecodeWithSdlImage(const std::vector<uint8_t>& png) {
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  SDL_Surface* surface = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  auto t = Texture::Create(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      t->SetPixel(x, rgba->h - 1 - y, {p[0], p[1], p[2], p[3]});
    }
  SDL_FreeSurface(rgba);
  return t;
}
}  // namespace

// The bottom-left pixel of the window is (0, 0) of the read; a part of the frame lands at the
// destination offset; both texture formats read the same colours.
TEST(FrameReadback, ReadsFromTheBottomLeftIntoEitherFormat) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  h.Canvas().Clear({0, 0, 0, 1});
  // A 10 x 10 green square in the bottom-left corner of the screen.
  h.Canvas().FillRect(Affine2D{}, {-640, -360, 10, 10}, {0, 1, 0, 1});
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    auto frame = GrabFrame(h.Canvas(), format);
    EXPECT_EQ(frame->GetPixel(0, 0), kGreen);
    EXPECT_EQ(frame->GetPixel(9, 9), kGreen);
    EXPECT_EQ(frame->GetPixel(10, 10), kBlack);
    EXPECT_EQ(frame->GetPixel(0, 719), kBlack);

    auto part = Texture::Create(30, 30, format);
    ASSERT_TRUE(part->ReadPixels({5, 5, 10, 10}, 20, 20));
    EXPECT_EQ(part->GetPixel(20, 20), kGreen);  // frame (5, 5)
    EXPECT_EQ(part->GetPixel(24, 24), kGreen);  // frame (9, 9)
    EXPECT_EQ(part->GetPixel(25, 25), kBlack);  // frame (10, 10)
    EXPECT_EQ(part->GetPixel(19, 19), (Color32{0, 0, 0, format == TextureFormat::RGBA32 ? uint8_t(0) : uint8_t(255)}))
        << "outside the copied block stays untouched";
  }
}

// A drawn frame, read back and encoded with our encoder, decodes to the very same pixels.
TEST(FrameReadback, EncodedFrameDecodesToTheSamePixels) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  h.Canvas().Clear({0.2f, 0.4f, 0.6f, 1});
  auto gradient = Texture::Create(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) gradient->SetPixel(x, y, {uint8_t(x * 4), uint8_t(y * 4), 128, uint8_t(255 - x)});
  h.Canvas().DrawTexture(*gradient, Affine2D::Make({-100, 0, 0}, 30, {2, 2, 1}), {0, 0, 64, 64}, {0, 0, 1, 1},
                         {1, 1, 1, 1});
  for (TextureFormat format : {TextureFormat::RGB24, TextureFormat::RGBA32}) {
    auto frame = GrabFrame(h.Canvas(), format);
    std::vector<uint8_t> png;
    ASSERT_TRUE(ImageCodec::Current()->EncodePng(*frame, png));
    auto decoded = DecodeWithSdlImage(png);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->Width(), 1280);
    ASSERT_EQ(decoded->Height(), 720);
    int different = 0;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) different += !(decoded->GetPixel(x, y) == frame->GetPixel(x, y));
    EXPECT_EQ(different, 0);
    EXPECT_EQ(frame->GetPixel(0, 0), (Color32{51, 102, 153, 255}));
  }
}

TEST(FrameReadback, NothingToReadBeforeTheFirstDraw) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  Log::Clear();
  auto t = Texture::Create(4, 4);
  EXPECT_FALSE(t->ReadPixels({0, 0, 4, 4}, 0, 0));
  EXPECT_EQ(Log::Count("ReadPixels", LogLevel::Warning), 1);
}
