#include "scene/parts/MenuBackdrop.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/ui/ScreenCover.h"
#include "platform/ui/FigureLayout.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/WidgetKit.h"

namespace parts {
namespace {
constexpr const char* kPicture = "UI/MenuBackground";
constexpr Vector2 kDesignSize{1600, 720};

// Their spots are where the 16:9 backdrop was drawn with them; in a portrait band they stand
// on one ground line, 120 below the band's middle (each picture has a few empty units under
// its shadow).
struct Friend {
  const char* picture;
  Vector2 size, designSpot, bandSpot;
};
constexpr Friend kFriends[] = {
    {"MenuMascot", {262, 232}, {-393, -168}, {-260, -120 + 116 - 5}},
    {"MenuFries", {184, 222}, {310, -179}, {40, -120 + 111 - 6}},
    {"MenuDrink", {190, 298}, {523, -123}, {265, -120 + 148 - 6}},
};
}  // namespace

FigureLayout* AddMenuBackdrop(GameObject* root) {
  ui::ScreenBackground(root, "Background", kPicture, 0, kDesignSize);
  GameObject* friends = ui::Node(root, "Friends");
  auto* layout = friends->AddComponent<FigureLayout>();
  // On the backdrop's depth, drawn just after it: beneath every dimmer, card and button.
  for (const Friend& f : kFriends) {
    GameObject* figure = ui::Sprite(friends, f.picture, f.picture, f.designSpot, 0, f.size)->gameObject();
    layout->figures.push_back({figure->Ref(), f.designSpot, f.bandSpot});
  }
  return layout;
}

std::shared_ptr<Texture> MenuBackdropRaster(int pixelWidth, int pixelHeight) {
  std::shared_ptr<Texture> picture = Resources::LoadTexture(kPicture);
  if (!picture) return nullptr;
  // As ScreenCover sizes it, centred, and SizedRaster rasterises it, with the same arithmetic.
  const Vector2 screen = Screen::VirtualSizeFor(pixelWidth, pixelHeight);
  const float perUnit = pixelHeight / screen.y;
  const float scale = ScreenCover::ScaleFor(kDesignSize, ScreenCover::Fit::Screen, screen, {0, 0});
  const float width = kDesignSize.x * scale, height = kDesignSize.y * scale;
  const int pixelsWide = static_cast<int>(std::lround(width * perUnit));
  const int pixelsHigh = static_cast<int>(std::lround(height * perUnit));
  // Drawn at its own size, the picture itself is drawn.
  if (picture->Width() == pixelsWide && picture->Height() == pixelsHigh) return picture;
  return picture->RasterAt(pixelsWide, pixelsHigh);
}
}  // namespace parts
