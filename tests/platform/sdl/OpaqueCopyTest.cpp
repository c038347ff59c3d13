// Opaque pictures at full alpha are copied without per-pixel blending; everything else still
// blends, including a picture that was opaque until its pixels changed (a bitten burger).
#include <gtest/gtest.h>

#include <SDL.h>

#include "HeadlessPlatform.h"

namespace {
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Draws `picture` at its own size over a red frame at `tint` alpha and returns the centre
// pixel (a scaled copy reaches the frame from the canvas's scratch, see ScaledCopyScratchTest).
Color32 OverRed(HeadlessPlatform& h, const Texture& picture, float alpha) {
  h.Canvas().Clear({1, 0, 0, 1});
  h.Canvas().DrawTexture(picture, Affine2D{}, {-8, -8, 16, 16}, {0, 0, 1, 1}, {1, 1, 1, alpha});
  auto frame = GrabFrame(h.Canvas());
  return frame->GetPixel(frame->Width() / 2, frame->Height() / 2);
}

// The blend mode the last copy of `picture` used.
SDL_BlendMode LastBlend(HeadlessPlatform& h, const Texture& picture) {
  SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
  SDL_GetTextureBlendMode(h.Canvas().Textures().Get(picture), &mode);
  return mode;
}

TEST(OpaqueCopy, OnlyOpaquePicturesAtFullAlphaSkipBlending) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  auto opaque = SolidTexture(16, 16, kBlue);
  auto opaqueRgb = SolidTexture(16, 16, kBlue, TextureFormat::RGB24);
  auto clear = SolidTexture(16, 16, {0, 0, 255, 0});
  EXPECT_EQ(OverRed(h, *opaque, 1), kBlue);
  EXPECT_EQ(LastBlend(h, *opaque), SDL_BLENDMODE_NONE);
  EXPECT_EQ(OverRed(h, *opaqueRgb, 1), kBlue);
  EXPECT_EQ(LastBlend(h, *opaqueRgb), SDL_BLENDMODE_NONE);
  Color32 faded = OverRed(h, *opaque, 0.5f);
  EXPECT_NEAR(faded.r, 128, 2);
  EXPECT_NEAR(faded.b, 128, 2);
  EXPECT_EQ(LastBlend(h, *opaque), SDL_BLENDMODE_BLEND);
  EXPECT_EQ(OverRed(h, *clear, 1), kRed);
  EXPECT_EQ(LastBlend(h, *clear), SDL_BLENDMODE_BLEND);

  // Bitten: the same picture turns transparent where it was eaten and must show through.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) opaque->SetPixel(x, y, {0, 0, 255, 0});
  opaque->Apply();
  EXPECT_EQ(OverRed(h, *opaque, 1), kRed);
  EXPECT_EQ(LastBlend(h, *opaque), SDL_BLENDMODE_BLEND);
}
}  // namespace
