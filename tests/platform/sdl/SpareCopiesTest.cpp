// A large copy let go while a screen changes is taken again by the coming picture of its size
// (the next screen's backdrop), which then shows its own rows only, and is freed once a
// frame is drawn.
#include <gtest/gtest.h>

#include "HeadlessPlatform.h"
#include "platform/sdl/SdlTextureCache.h"

namespace {
// Rows of one colour, made at any size.
std::shared_ptr<Texture> Backdrop(uint8_t red, int w, int h) {
  auto picture = Texture::CreateDeferred(w, h, [red](PixelRows& out, int width, int height) {
    std::vector<uint8_t> row(size_t(width) * 4, 255);
    for (int x = 0; x < width; ++x) row[size_t(x) * 4] = red, row[size_t(x) * 4 + 1] = 0, row[size_t(x) * 4 + 2] = 0;
    out.Put(0, height, row.data(), 0);
    return true;
  });
  return picture;
}

void MakeInto(SdlTextureCache& cache, const Texture& picture) {
  std::unique_ptr<BackendRows> rows = cache.TakeRows(picture);
  ASSERT_NE(rows, nullptr);
  ASSERT_TRUE(picture.RowMaker()(*rows, picture.Width(), picture.Height()));
  rows->Finish(true);
}
}  // namespace

TEST(SpareCopies, TheComingBackdropTakesTheLeavingOnesCopyAndShowsOnlyItsOwnRows) {
  HeadlessPlatform h(320, 200);
  ASSERT_TRUE(h.ok);
  SdlTextureCache& cache = h.Canvas().Textures();
  const int w = 1400, hgt = 800;  // a backdrop: over a million pixels
  auto leaving = Backdrop(200, w, hgt);
  MakeInto(cache, *leaving);
  cache.ReleaseAllBut({});  // the change: the leaving screen's copies go
  EXPECT_EQ(cache.SpareCopies(), 1);
  auto small = Backdrop(10, 100, 100), other = Backdrop(20, w, hgt + 1);
  MakeInto(cache, *small);
  MakeInto(cache, *other);
  EXPECT_EQ(cache.ReusedCopies(), 0) << "a copy of another size was taken";
  auto coming = Backdrop(90, w, hgt);
  MakeInto(cache, *coming);
  EXPECT_EQ(cache.ReusedCopies(), 1);
  EXPECT_EQ(cache.SpareCopies(), 0);

  // Drawn 1:1 at the frame's corner, it shows its own red only.
  h.Canvas().Clear({0, 0, 0, 1});
  const float unitsPerPixel = 720.0f / 200.0f;
  h.Canvas().DrawTexture(*coming, Affine2D{}, {-160 * unitsPerPixel, -100 * unitsPerPixel, w * unitsPerPixel, hgt * unitsPerPixel},
                         {0, 0, 1, 1}, {1, 1, 1, 1});
  auto frame = GrabFrame(h.Canvas());
  for (auto [x, y] : {std::pair{0, 0}, std::pair{160, 100}, std::pair{319, 199}}) {
    Color32 c = frame->GetPixel(x, y);
    EXPECT_EQ(c.r, 90) << x << "," << y;
  }

  leaving.reset();  // freed with its texture: kept as a spare until a frame is drawn
  coming.reset();
  EXPECT_EQ(cache.SpareCopies(), 1);
  h.Canvas().Clear({0, 0, 0, 1});
  EXPECT_EQ(cache.SpareCopies(), 0);
}
