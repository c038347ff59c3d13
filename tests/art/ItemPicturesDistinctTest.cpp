// Every layer picture, the stack's side view, drawn small by the game's SVG codec: none is
// cut at its edge, and no two of one category look alike on the burger. "Alike" is measured
// on the rendered pictures: the mean colour difference (premultiplied RGB, 0 to 1) over the
// pixels either picture covers, after a 2x2 blur. The shelf shows other pictures of the same
// items (UI/Tile/), held by ShelfTilesTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/DataProvider.h"
#include "platform/sdl/SdlImageCodec.h"

namespace {
namespace fs = std::filesystem;

const fs::path kAssets = fs::path(ZESTORA_SOURCE_DIR) / "assets";
constexpr float kSmallScale = 0.72f;  // small, so only differences seen on a small burger count
// Two siblings closer than this read as the same layer.
constexpr double kMinDifference = 0.12;

struct Category {
  std::string name;
  std::vector<std::string> items;
};

std::vector<Category> Categories() {
  std::vector<Category> out;
  for (const IngredientCategory& category : IngredientCategories())
    if (category.HasItems()) out.push_back({category.picturePrefix, DataProvider::GetItemDictionary(category).Keys()});
  out.push_back({"Top bun", {"0.0", "1.0", "2.0", "3.0"}});
  out.push_back({"Middle bun", {"Bun1", "Bun2", "Bun3", "Bun4"}});
  out.push_back({"Base bun", {"BaseBun1", "BaseBun2", "BaseBun3", "BaseBun4"}});
  return out;
}

// Premultiplied RGBA in 0..1, blurred 2x2.
struct Tile {
  int width = 0, height = 0;
  std::vector<float> rgba;
};

Tile Render(const std::string& name) {
  SdlImageCodec codec(kSmallScale);
  auto t = codec.Decode((kAssets / "BunItems" / (name + ".svg")).string());
  Tile tile;
  if (!t) return tile;
  tile.width = t->Width() / 2;
  tile.height = t->Height() / 2;
  tile.rgba.assign(size_t(tile.width) * tile.height * 4, 0);
  for (int y = 0; y < tile.height * 2; ++y)
    for (int x = 0; x < tile.width * 2; ++x) {
      const uint8_t* p = t->Data() + y * t->Stride() + x * 4;
      float a = p[3] / 255.0f;
      float* q = &tile.rgba[(size_t(y / 2) * tile.width + x / 2) * 4];
      for (int c = 0; c < 3; ++c) q[c] += p[c] / 255.0f * a / 4;
      q[3] += a / 4;
    }
  return tile;
}

double Difference(const Tile& a, const Tile& b) {
  if (a.width != b.width || a.height != b.height) return 1;
  double sum = 0;
  size_t covered = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    if (a.rgba[i + 3] < 0.5f && b.rgba[i + 3] < 0.5f) continue;
    double d = 0;
    for (int c = 0; c < 3; ++c) d += double(a.rgba[i + c] - b.rgba[i + c]) * (a.rgba[i + c] - b.rgba[i + c]);
    sum += std::sqrt(d / 3);
    ++covered;
  }
  return covered ? sum / double(covered) : 0;
}

// Whether anything mostly opaque sits on the outermost pixels: the reader cuts there.
bool CutAtEdge(const std::string& name) {
  SdlImageCodec codec(2.0f);
  auto t = codec.Decode((kAssets / "BunItems" / (name + ".svg")).string());
  if (!t) return true;
  auto opaque = [&](int x, int y) { return t->Data()[y * t->Stride() + x * 4 + 3] > 128; };
  for (int x = 0; x < t->Width(); ++x)
    if (opaque(x, 0) || opaque(x, t->Height() - 1)) return true;
  for (int y = 0; y < t->Height(); ++y)
    if (opaque(0, y) || opaque(t->Width() - 1, y)) return true;
  return false;
}
}  // namespace

TEST(ItemPicturesDistinctTest, NoTwoLayersOfACategoryLookAlikeDrawnSmall) {
  for (const Category& category : Categories()) {
    std::vector<Tile> tiles;
    for (const auto& item : category.items) {
      tiles.push_back(Render(item));
      EXPECT_GT(tiles.back().width, 0) << item << " does not load";
    }
    for (size_t i = 0; i < tiles.size(); ++i)
      for (size_t j = i + 1; j < tiles.size(); ++j) {
        double d = Difference(tiles[i], tiles[j]);
        EXPECT_GE(d, kMinDifference) << category.name << ": " << category.items[i] << " and " << category.items[j]
                                     << " differ by " << d;
      }
  }
}

TEST(ItemPicturesDistinctTest, NoItemPictureIsCutAtItsEdge) {
  for (const Category& category : Categories())
    for (const auto& item : category.items) EXPECT_FALSE(CutAtEdge(item)) << item;
}
