// The shipped pictures, loaded through the game's own SVG codec: every name the game asks
// for exists, draws something, and the burger layers fit the stacking steps (27 to the
// first layer, 17 per layer, a top bun 50 above the last layer's centre).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/DataProvider.h"
#include "platform/sdl/SdlImageCodec.h"

namespace {
namespace fs = std::filesystem;

const fs::path kAssets = fs::path(ZESTORA_SOURCE_DIR) / "assets";
constexpr float kRasterScale = 2.0f;  // as the game rasterises on a high-DPI window

std::vector<std::string> BunNames() {
  return {"0.0", "1.0", "2.0", "3.0", "Bun1", "Bun2", "Bun3", "Bun4",
          "BaseBun1", "BaseBun2", "BaseBun3", "BaseBun4"};
}

std::vector<std::string> OrdinaryLayerNames() {
  std::vector<std::string> names;
  for (const IngredientCategory& category : IngredientCategories())
    for (const auto& key : DataProvider::GetItemDictionary(category).Keys()) names.push_back(key);
  for (const char* bun : {"Bun1", "Bun2", "Bun3", "Bun4"}) names.push_back(bun);
  return names;
}

std::shared_ptr<Texture> Load(const std::string& path) {
  SdlImageCodec codec(kRasterScale);
  return codec.Decode((kAssets / (path + ".svg")).string());
}

// How far the picture's solid body reaches above and below its centre, in units. A row is
// solid when at least 30 % of it is mostly opaque, so soft shadows and thin drips don't count.
struct Body {
  float above = 0, below = 0;
};

Body SolidBody(const Texture& t) {
  std::vector<int> solidRows;
  for (int row = 0; row < t.Height(); ++row) {  // top row first
    const uint8_t* p = t.Data() + row * t.Stride();
    int opaque = 0;
    for (int x = 0; x < t.Width(); ++x) opaque += p[x * 4 + 3] > 128;
    if (opaque >= 0.3 * t.Width()) solidRows.push_back(row);
  }
  if (solidRows.empty()) return {};
  float centre = t.Height() / 2.0f;
  float unitsPerPixel = t.NativeHeight() / t.Height();
  return {(centre - solidRows.front()) * unitsPerPixel, (solidRows.back() + 1 - centre) * unitsPerPixel};
}

// The layer's visible width in units, and whether anything opaque touches a side edge (the
// reader clips there, so a touching outline comes out cut flat).
struct Span {
  float width = 0;
  bool touchesSide = false;
};

Span VisibleSpan(const Texture& t) {
  int left = t.Width(), right = -1;
  for (int row = 0; row < t.Height(); ++row) {
    const uint8_t* p = t.Data() + row * t.Stride();
    for (int x = 0; x < t.Width(); ++x)
      if (p[x * 4 + 3] > 128) left = std::min(left, x), right = std::max(right, x);
  }
  if (right < 0) return {};
  return {(right + 1 - left) * t.NativeWidth() / t.Width(), left == 0 || right == t.Width() - 1};
}

float Coverage(const Texture& t) {
  size_t opaque = 0;
  for (int i = 0; i < t.Width() * t.Height(); ++i) opaque += t.Data()[i * 4 + 3] > 128;
  return float(opaque) / float(t.Width() * t.Height());
}
}  // namespace

TEST(GamePicturesTest, EveryPictureTheGameNamesLoadsAndDrawsSomething) {
  std::vector<std::string> paths;
  for (const auto& name : OrdinaryLayerNames()) paths.push_back("BunItems/" + name);
  for (const auto& name : BunNames()) paths.push_back("BunItems/" + name);
  for (const auto& key : DataProvider::GetCategoriesDictionary().Keys()) paths.push_back("UI/Category/" + key);
  struct Numbered {
    const char* folder;
    int count;
  };
  for (Numbered n : {Numbered{"Drinks/", 5}, {"Fries/", 4}, {"Table/", 4}, {"BG/", 5}})
    for (int i = 1; i <= n.count; ++i) paths.push_back(n.folder + std::to_string(i));
  for (const char* ui : {"button_sound", "button_mute", "app_icon", "notify_icon_small", "Bell", "Play", "Home",
                         "Replay", "Share", "Camera", "Next", "Prev", "Delete", "StarEmpty", "StarFull", "Close",
                         "Title", "MenuBackground", "MenuMascot", "MenuFries", "MenuDrink", "PopupPanel", "BiteBrush",
                         "Gesture"})
    paths.push_back(std::string("UI/") + ui);

  for (const auto& path : paths) {
    auto texture = Load(path);
    EXPECT_TRUE(texture) << path;
    if (!texture) continue;
    EXPECT_EQ(texture->Width(), int(std::lround(texture->NativeWidth() * kRasterScale))) << path;
    // a picture that the reader could not draw (unsupported features) comes out (nearly) empty
    EXPECT_GT(Coverage(*texture), 0.05f) << path;
  }
}

TEST(GamePicturesTest, BurgerLayersStackWithoutGapsAndCloseUnderTheTopBun) {
  float minAbove = 1e9f, minBelow = 1e9f;
  std::string thinnestTop, thinnestBottom;
  for (const auto& name : OrdinaryLayerNames()) {
    auto layer = Load("BunItems/" + name);
    ASSERT_TRUE(layer) << name;
    Span span = VisibleSpan(*layer);
    EXPECT_GE(span.width, 220.0f) << name;
    EXPECT_LE(span.width, 265.0f) << name;
    EXPECT_FALSE(span.touchesSide) << name << " is cut at the picture's side";
    Body body = SolidBody(*layer);
    if (body.above < minAbove) minAbove = body.above, thinnestTop = name;
    if (body.below < minBelow) minBelow = body.below, thinnestBottom = name;
  }
  // any layer on any other, 17 apart: the upper one's body must reach the lower one's
  EXPECT_GE(minAbove + minBelow, 17.0f) << thinnestTop << " under " << thinnestBottom;

  for (const char* top : {"0.0", "1.0", "2.0", "3.0"}) {
    auto bun = Load(std::string("BunItems/") + top);
    ASSERT_TRUE(bun) << top;
    EXPECT_GE(SolidBody(*bun).below + minAbove, 50.0f) << top << " over " << thinnestTop;
  }
  for (const char* base : {"BaseBun1", "BaseBun2", "BaseBun3", "BaseBun4"}) {
    auto bun = Load(std::string("BunItems/") + base);
    ASSERT_TRUE(bun) << base;
    EXPECT_GE(SolidBody(*bun).above + minBelow, 27.0f) << thinnestBottom << " on " << base;
  }
}
