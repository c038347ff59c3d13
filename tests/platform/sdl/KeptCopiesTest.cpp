// Copies kept while unshown (the grown-ups' card, the shelves) stay within their byte budget:
// past it, the one drawn longest ago goes, and comes back the same when shown again.
#include <gtest/gtest.h>

#include <cstring>

#include "HeadlessPlatform.h"

namespace {
void DrawOnly(HeadlessPlatform& h, const Texture* picture) {
  h.Canvas().Clear({0, 0, 0, 1});
  if (picture) h.Canvas().DrawTexture(*picture, Affine2D{}, {-100, -100, 200, 200}, {0, 0, 1, 1}, {1, 1, 1, 1});
  h.Canvas().WholeFrameDrawn();
}
}  // namespace

TEST(KeptCopies, PastTheirBudgetTheOneDrawnLongestAgoGoes) {
  HeadlessPlatform h(320, 180);
  ASSERT_TRUE(h.ok);
  SdlTextureCache& cache = h.Canvas().Textures();
  // Each a little over half the budget: both together are past it.
  const int side = 1100;
  ASSERT_GT(2 * size_t(side) * side * 4, SdlTextureCache::kKeptBudgetBytes);
  ASSERT_LT(size_t(side) * side * 4, SdlTextureCache::kKeptBudgetBytes);
  auto older = SolidTexture(side, side, {200, 0, 0, 255});
  auto newer = SolidTexture(side, side, {0, 200, 0, 255});
  auto plain = SolidTexture(16, 16, {0, 0, 200, 255});
  older->KeepBackendCopy();
  newer->KeepBackendCopy();

  DrawOnly(h, older.get());
  DrawOnly(h, plain.get());
  EXPECT_EQ(cache.LiveCopies(), 2) << "a kept copy within the budget went";
  DrawOnly(h, newer.get());
  EXPECT_EQ(cache.LiveCopies(), 1) << "past the budget the older kept copy stayed, or the plain one did";
  EXPECT_EQ(cache.KeptBytes(), size_t(side) * side * 4);
  DrawOnly(h, nullptr);
  EXPECT_EQ(cache.LiveCopies(), 1) << "the kept copy within the budget went";

  // The one that went is made again when shown, the same.
  DrawOnly(h, older.get());
  auto frame = GrabFrame(h.Canvas());
  EXPECT_EQ(frame->GetPixel(160, 90), (Color32{200, 0, 0, 255}));
}
