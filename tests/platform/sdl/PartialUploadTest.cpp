// A picture changed in one rectangle (a bite) sends only that rectangle to the renderer, and the
// drawn picture is the same as after a whole upload.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "HeadlessPlatform.h"

namespace {
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

// The picture drawn pixel for pixel in the middle of a black frame, read back.
std::shared_ptr<Texture> Drawn(HeadlessPlatform& h, const Texture& picture) {
  h.Canvas().Clear({0, 0, 0, 1});
  float units = picture.Width() * 720.0f / h.Canvas().PixelHeight();
  h.Canvas().DrawTexture(picture, Affine2D{}, {-units / 2, -units / 2, units, units}, {0, 0, 1, 1}, {1, 1, 1, 1});
  auto frame = GrabFrame(h.Canvas());
  auto out = Texture::Create(picture.Width(), picture.Height());
  int left = (frame->Width() - picture.Width()) / 2, bottom = (frame->Height() - picture.Height()) / 2;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) out->SetPixel(x, y, frame->GetPixel(left + x, bottom + y));
  return out;
}

TEST(PartialUpload, ARectangleChangeSendsOnlyItAndDrawsAsAWholeUploadWould) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  auto picture = SolidTexture(64, 64, kBlue);
  Drawn(h, *picture);
  SdlTextureCache& cache = h.Canvas().Textures();
  int uploads = cache.Uploads();

  // A bite: cleared pixels in 10..20 × 30..40 (bottom-left origin), and one red pixel in it.
  for (int y = 30; y < 40; ++y)
    for (int x = 10; x < 20; ++x) picture->SetPixel(x, y, {0, 0, 0, 0});
  picture->SetPixel(12, 33, kRed);
  picture->Apply(10, 30, 20, 40);
  auto partial = Drawn(h, *picture);
  EXPECT_EQ(cache.Uploads(), uploads + 1);
  EXPECT_EQ(cache.PartialUploads(), 1);
  EXPECT_EQ(partial->GetPixel(12, 33), kRed);
  EXPECT_EQ(partial->GetPixel(15, 35), (Color32{0, 0, 0, 255})) << "the frame shows through the bite";
  EXPECT_EQ(partial->GetPixel(5, 5), kBlue);
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(cache.Get(*picture), &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_BLEND) << "no longer opaque after the bite";

  picture->Apply();  // the whole picture: sent whole, and the same result
  auto whole = Drawn(h, *picture);
  EXPECT_EQ(cache.PartialUploads(), 1);
  EXPECT_EQ(0, std::memcmp(partial->Data(), whole->Data(), partial->Stride() * size_t(partial->Height())));
}
}  // namespace
