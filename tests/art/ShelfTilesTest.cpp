// Every shelf tile as a child sees it: the tile's picture drawn by the game's SVG codec at
// the tile's size (one pixel a unit, as on a 1280 x 720 window), laid on the tile's pale blue.
//
// "Alike" is judged as at a glance: the tile is averaged down to cells of 12 x 12 pixels
// (about a 14 x 8 thumbnail), each cell's colour taken to CIELAB, and two tiles differ by the
// mean distance (Delta E 1976) over the cells either picture covers by a quarter at least.
// Under 14 two siblings read as the same thing. On the pictures the shelves showed before,
// the side-view layer strips at 0.62, this caught 36 pairs, among them white and blue cheese
// (4.4), cross and peppered bacon (6.0), classic and cross (9.5), classic and peppered (9.9),
// white and pepper jack (10.9), sunny and double egg (11.2), pickle and cucumber (11.3),
// cheddar and american (13.0), iceberg and butter lettuce (13.2), crispy and maple bacon
// (13.7). It weighs colour first, as a child does: it let pass the strips that differ in
// colour but not in shape (red-tipped and lollo rosso, mustard and cheese sauce, tomato and
// red pepper rings, boiled and quail eggs), so the new tiles differ in shape by design.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/IngredientCategories.h"
#include "platform/sdl/SdlImageCodec.h"
#include "scene/panels/making/ItemShelf.h"
#include "scene/panels/making/MakingLayout.h"

namespace {
namespace fs = std::filesystem;

const fs::path kAssets = fs::path(ZESTORA_SOURCE_DIR) / "assets";
constexpr int kTileWidth = int(making::kTile.x), kTileHeight = int(making::kTile.y);
constexpr int kCell = 12;
constexpr double kNearTwin = 14;
constexpr double kCoveredCell = 0.25;
// The middle of the tile back's gradient (UI/ItemTileWide), what a transparent pixel shows.
constexpr std::array<double, 3> kTileBack{0xe3, 0xf2, 0xfd};

struct Lab {
  double l = 0, a = 0, b = 0;
};

Lab ToLab(double r, double g, double b) {
  auto linear = [](double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double R = linear(r), G = linear(g), B = linear(b);
  const double x = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
  const double y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
  const double z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

struct Cell {
  Lab colour;
  double covered = 0;
};

struct Tile {
  std::string name;
  bool loaded = false;
  int pictureWidth = 0, pictureHeight = 0;
  int opaqueRows = 0;  // from the first to the last row with a mostly opaque pixel
  bool cutAtEdge = false;
  std::vector<Cell> cells;
};

Tile Render(const std::string& name) {
  Tile tile;
  tile.name = name;
  SdlImageCodec codec(making::kTilePictureScale);
  auto picture = codec.Decode((kAssets / (making::TilePicture(name) + ".svg")).string());
  if (!picture) return tile;
  tile.loaded = true;
  tile.pictureWidth = picture->Width();
  tile.pictureHeight = picture->Height();
  std::vector<std::array<double, 4>> tilePixels(size_t(kTileWidth) * kTileHeight,
                                                {kTileBack[0], kTileBack[1], kTileBack[2], 0});
  const int left = (kTileWidth - picture->Width()) / 2, bottom = (kTileHeight - picture->Height()) / 2;
  int firstRow = -1, lastRow = -1;
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x) {
      const uint8_t* p = picture->Data() + y * picture->Stride() + x * 4;
      if (p[3] > 128) {
        if (firstRow < 0) firstRow = y;
        lastRow = y;
        if (x == 0 || y == 0 || x == picture->Width() - 1 || y == picture->Height() - 1) tile.cutAtEdge = true;
      }
      const int tx = left + x, ty = bottom + y;
      if (tx < 0 || ty < 0 || tx >= kTileWidth || ty >= kTileHeight) continue;
      const double alpha = p[3] / 255.0;
      auto& q = tilePixels[size_t(ty) * kTileWidth + tx];
      for (int c = 0; c < 3; ++c) q[c] = p[c] * alpha + kTileBack[c] * (1 - alpha);
      q[3] = alpha;
    }
  tile.opaqueRows = firstRow < 0 ? 0 : lastRow - firstRow + 1;
  for (int cy = 0; cy < kTileHeight; cy += kCell)
    for (int cx = 0; cx < kTileWidth; cx += kCell) {
      std::array<double, 4> sum{};
      int count = 0;
      for (int y = cy; y < std::min(kTileHeight, cy + kCell); ++y)
        for (int x = cx; x < std::min(kTileWidth, cx + kCell); ++x, ++count)
          for (int c = 0; c < 4; ++c) sum[c] += tilePixels[size_t(y) * kTileWidth + x][c];
      tile.cells.push_back({ToLab(sum[0] / count, sum[1] / count, sum[2] / count), sum[3] / count});
    }
  return tile;
}

double Difference(const Tile& a, const Tile& b) {
  double sum = 0;
  int cells = 0;
  for (size_t i = 0; i < a.cells.size() && i < b.cells.size(); ++i) {
    if (std::max(a.cells[i].covered, b.cells[i].covered) < kCoveredCell) continue;
    const Lab& p = a.cells[i].colour;
    const Lab& q = b.cells[i].colour;
    sum += std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
    ++cells;
  }
  return cells ? sum / cells : 0;
}

struct Shelf {
  std::string key;
  std::vector<Tile> tiles;
};

const std::vector<Shelf>& Shelves() {
  static const std::vector<Shelf> shelves = [] {
    std::vector<Shelf> out;
    for (const IngredientCategory& category : IngredientCategories()) {
      Shelf shelf;
      shelf.key = category.key;
      for (const making::TileDef& def : making::ShelfTiles(category)) shelf.tiles.push_back(Render(def.name));
      out.push_back(std::move(shelf));
    }
    return out;
  }();
  return shelves;
}
}  // namespace

TEST(ShelfTilesTest, EveryTileLoadsFitsItsTileAndFillsAtLeastHalfItsHeight) {
  int tiles = 0;
  for (const Shelf& shelf : Shelves())
    for (const Tile& tile : shelf.tiles) {
      ++tiles;
      ASSERT_TRUE(tile.loaded) << making::TilePicture(tile.name) << " does not load";
      EXPECT_LE(tile.pictureWidth, kTileWidth - 12) << tile.name << " is wider than the tile's inside";
      EXPECT_LE(tile.pictureHeight, kTileHeight - 8) << tile.name << " is taller than the tile's inside";
      EXPECT_GE(tile.opaqueRows, kTileHeight / 2) << tile.name << " fills only " << tile.opaqueRows << " of the tile's "
                                                  << kTileHeight << " rows";
      EXPECT_FALSE(tile.cutAtEdge) << tile.name << " touches its picture's edge, where the reader cuts it";
    }
  EXPECT_EQ(tiles, 70) << "58 catalogue items and 12 bun tiles";
}

TEST(ShelfTilesTest, NoTwoTilesOfAShelfAreNearTwinsAtAGlance) {
  for (const Shelf& shelf : Shelves())
    for (size_t i = 0; i < shelf.tiles.size(); ++i)
      for (size_t j = i + 1; j < shelf.tiles.size(); ++j) {
        const double d = Difference(shelf.tiles[i], shelf.tiles[j]);
        EXPECT_GE(d, kNearTwin) << shelf.key << ": " << shelf.tiles[i].name << " and " << shelf.tiles[j].name
                                << " differ by only " << d;
      }
}

// The measure itself: a picture against itself is 0, a colour change of a whole picture
// counts in full, and the same shape recoloured a little stays a near-twin.
TEST(ShelfTilesTest, TheMeasureSeesColourAndIgnoresTheEmptyTile) {
  Tile red, darkRed, green;
  red.cells = darkRed.cells = green.cells = std::vector<Cell>(4);
  red.cells[0] = {ToLab(230, 40, 40), 1};
  darkRed.cells[0] = {ToLab(215, 45, 40), 1};
  green.cells[0] = {ToLab(40, 180, 60), 1};
  EXPECT_EQ(Difference(red, red), 0);
  EXPECT_LT(Difference(red, darkRed), kNearTwin);
  EXPECT_GT(Difference(red, green), 60);
}
