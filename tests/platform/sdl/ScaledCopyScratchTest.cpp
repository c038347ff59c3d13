// A picture drawn scaled goes through the canvas's scratch: the same pixels as SDL's own
// stretch, and the stretch runs only when the picture or its drawn size changes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "HeadlessPlatform.h"

namespace {
constexpr Color kGrey{0.3f, 0.4f, 0.5f, 1};

std::shared_ptr<Texture> Pattern(uint8_t alpha) {
  auto t = Texture::Create(100, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x)
      t->SetPixel(x, y, {uint8_t(x * 2), uint8_t(y * 4), uint8_t((x * y) & 255), uint8_t(alpha == 255 ? 255 : (x + y) * 2)});
  return t;
}

bool SameFrames(const Texture& a, const Texture& b) {
  return std::memcmp(a.Data(), b.Data(), a.Stride() * size_t(a.Height())) == 0;
}

// The picture around world point `at`, `scale` times its size (one unit per pixel at 1280×720).
void DrawScaled(SdlCanvas& canvas, const Texture& t, Vector2 at, float scale, Color tint) {
  Rect local{-t.Width() / 2.0f, -t.Height() / 2.0f, float(t.Width()), float(t.Height())};
  canvas.DrawTexture(t, Affine2D::Make({at.x, at.y, 0}, 0, {scale, scale, 1}), local, {0, 0, 1, 1}, tint);
}
}  // namespace

TEST(ScaledCopyScratch, DrawsWhatSdlsOwnStretchDraws) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  SDL_Renderer* renderer = h.platform.Window().Renderer();
  const struct {
    const char* what;
    uint8_t alpha;
    Vector2 at;
    Color tint;
  } cases[] = {
      {"blended and tinted", 200, {0, 0}, {1, 0.8f, 0.6f, 0.7f}},
      {"opaque at full alpha, copied without blending", 255, {0, 0}, {1, 1, 1, 1}},
      {"over the frame's edge", 200, {-640, 340}, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    auto picture = Pattern(c.alpha);
    // 130 × 78 pixels whose centre is at `at`.
    SDL_Rect src{0, 0, 100, 60};
    SDL_Rect dst{int(640 + c.at.x) - 65, int(360 - c.at.y) - 39, 130, 78};
    h.Canvas().Clear(kGrey);
    bool opaque = false;
    SDL_Texture* sdl = h.Canvas().Textures().Get(*picture, &opaque);
    ASSERT_TRUE(sdl);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(sdl, opaque && c.tint.a == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(sdl, Uint8(c.tint.r * 255 + 0.5f), Uint8(c.tint.g * 255 + 0.5f), Uint8(c.tint.b * 255 + 0.5f));
    SDL_SetTextureAlphaMod(sdl, Uint8(c.tint.a * 255 + 0.5f));
    SDL_RenderCopy(renderer, sdl, &src, &dst);
    auto bySdl = GrabFrame(h.Canvas());

    h.Canvas().Clear(kGrey);
    DrawScaled(h.Canvas(), *picture, c.at, 1.3f, c.tint);
    auto byCanvas = GrabFrame(h.Canvas());
    EXPECT_TRUE(SameFrames(*bySdl, *byCanvas)) << c.what;
  }
}

TEST(ScaledCopyScratch, StretchesOnlyForANewPictureOrSizeAndGoesWhenUnused) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  SdlCanvas& canvas = h.Canvas();
  auto picture = Pattern(200);
  const ScaledCopyScratch& scratch = canvas.Scratch();
  auto frame = [&](float scale) {
    canvas.ShowsOnly({picture->Id()});
    canvas.Clear(kGrey);
    DrawScaled(canvas, *picture, {0, 0}, scale, {1, 1, 1, 1});
  };
  frame(1.3f);
  EXPECT_EQ(scratch.Stretches(), 1);
  frame(1.3f);
  frame(1.301f);  // the same pixel size
  EXPECT_EQ(scratch.Stretches(), 1);
  auto held = GrabFrame(canvas);
  frame(1.4f);
  EXPECT_EQ(scratch.Stretches(), 2);
  frame(1.3f);
  EXPECT_EQ(scratch.Stretches(), 3);
  EXPECT_TRUE(SameFrames(*held, *GrabFrame(canvas))) << "a stretch made again is the same";
  picture->SetPixel(3, 3, {255, 255, 255, 255});
  picture->Apply();
  frame(1.3f);
  EXPECT_EQ(scratch.Stretches(), 4) << "new pixels are stretched afresh";

  // Drawn at its own size for a while, the picture needs no scratch: it goes.
  EXPECT_GT(scratch.Bytes(), 0);
  for (int i = 0; i <= ScaledCopyScratch::kIdleFrames; ++i) frame(1.0f);
  EXPECT_EQ(scratch.Bytes(), 0);
  frame(1.3f);
  EXPECT_GT(scratch.Bytes(), 0);
}
