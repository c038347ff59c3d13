#include "scene/parts/MenuBackdrop.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/FigureLayout.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/WidgetKit.h"

namespace parts {
namespace {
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
  ui::ScreenBackground(root, "Background", "UI/MenuBackground");
  GameObject* friends = ui::Node(root, "Friends");
  auto* layout = friends->AddComponent<FigureLayout>();
  // On the backdrop's depth, drawn just after it: beneath every dimmer, card and button.
  for (const Friend& f : kFriends) {
    GameObject* figure = ui::Sprite(friends, f.picture, f.picture, f.designSpot, 0, f.size)->gameObject();
    layout->figures.push_back({figure->Ref(), f.designSpot, f.bandSpot});
  }
  return layout;
}
}  // namespace parts
