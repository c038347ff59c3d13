// A picture painted on (the eating canvas) is, on the software renderer, the renderer's own
// copy: one buffer, drawn exactly as an uploaded picture with the same pixels, each change
// shown without an upload, never let go while its picture lives, and kept past the renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "HeadlessPlatform.h"

namespace {
constexpr Color32 kBlue{0, 0, 255, 255};

// Blue with a little pattern, so a swapped channel or a shifted row shows.
void Fill(Texture& picture) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      picture.SetPixel(x, y, {uint8_t(x * 3), uint8_t(y * 5), 255, 255});
}

std::shared_ptr<Texture> Drawn(HeadlessPlatform& h, const Texture& picture) {
  h.Canvas().Clear({0, 0, 0, 1});
  float w = picture.Width() * 720.0f / h.Canvas().PixelHeight(), ht = picture.Height() * 720.0f / h.Canvas().PixelHeight();
  h.Canvas().DrawTexture(picture, Affine2D{}, {-w / 2, -ht / 2, w, ht}, {0, 0, 1, 1}, {1, 1, 1, 1});
  return GrabFrame(h.Canvas());
}

bool SameFrames(const Texture& a, const Texture& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::memcmp(a.Data(), b.Data(), a.Stride() * size_t(a.Height())) == 0;
}

TEST(PaintedInPlace, TheCanvasIsTheRenderersCopyAndDrawsAsAnUploadedPictureWould) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  SdlTextureCache& cache = h.Canvas().Textures();
  auto painted = Texture::CreatePaintable(64, 48);
  ASSERT_TRUE(painted->PixelsLent());
  EXPECT_EQ(painted->GetPixel(10, 10), (Color32{0, 0, 0, 0})) << "a new canvas starts transparent";
  auto uploaded = Texture::Create(64, 48);
  Fill(*painted);
  Fill(*uploaded);
  painted->Apply();
  int uploads = cache.Uploads();
  auto fromLent = Drawn(h, *painted);
  EXPECT_EQ(cache.Uploads(), uploads) << "the lent pixels were uploaded";
  EXPECT_TRUE(SameFrames(*fromLent, *Drawn(h, *uploaded)));

  // A bite: cleared pixels shown in the next frame, still without an upload.
  for (int y = 20; y < 30; ++y)
    for (int x = 5; x < 15; ++x) painted->SetPixel(x, y, {0, 0, 0, 0});
  painted->Apply(5, 20, 15, 30);
  for (int y = 20; y < 30; ++y)
    for (int x = 5; x < 15; ++x) uploaded->SetPixel(x, y, {0, 0, 0, 0});
  uploaded->Apply(5, 20, 15, 30);
  uploads = cache.Uploads();
  auto bitten = Drawn(h, *painted);
  EXPECT_EQ(cache.Uploads(), uploads);
  EXPECT_FALSE(SameFrames(*bitten, *fromLent)) << "the bite did not reach the screen";
  EXPECT_TRUE(SameFrames(*bitten, *Drawn(h, *uploaded)));
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(cache.Get(*painted), &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_BLEND) << "drawn as opaque after the bite";
}

TEST(PaintedInPlace, TheLentCopyStaysWhileItsPictureLivesAndItsPixelsOutliveTheRenderer) {
  std::shared_ptr<Texture> painted;
  {
    HeadlessPlatform h;
    ASSERT_TRUE(h.ok);
    painted = Texture::CreatePaintable(32, 32);
    Fill(*painted);
    painted->Apply();
    Drawn(h, *painted);
    // A whole frame that does not show it: other copies would be let go now.
    h.Canvas().Clear({0, 0, 0, 1});
    h.Canvas().WholeFrameDrawn();
    h.Canvas().ShowsOnly({});
    EXPECT_TRUE(painted->PixelsLent());
    EXPECT_EQ(painted->GetPixel(3, 4), (Color32{9, 20, 255, 255}));
    EXPECT_EQ(h.Canvas().Textures().LiveCopies(), 1);
  }
  EXPECT_FALSE(painted->PixelsLent());
  EXPECT_EQ(painted->GetPixel(3, 4), (Color32{9, 20, 255, 255})) << "the painting was lost with the renderer";
  painted->SetPixel(3, 4, kBlue);
  EXPECT_EQ(painted->GetPixel(3, 4), kBlue);
}

TEST(PaintedInPlace, WithoutALenderTheCanvasHasPixelsOfItsOwn) {
  ASSERT_EQ(PixelLender::Current(), nullptr);
  auto painted = Texture::CreatePaintable(8, 8);
  EXPECT_FALSE(painted->PixelsLent());
  EXPECT_EQ(painted->GetPixel(7, 7), (Color32{0, 0, 0, 0}));
  painted->SetPixel(7, 7, kBlue);
  EXPECT_EQ(painted->GetPixel(7, 7), kBlue);
}
}  // namespace
