#pragma once
// Where the dressed scene stands. The add-on and eating screens share it, so the eating
// screen's own drink, fries, table and background sit exactly under the photographed ones
// and show through wherever the burger is bitten away.
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/UITexture.h"

class GameObject;
class UITexture;

namespace serving {
inline constexpr Vector2 kTable{0, -210};
inline constexpr Vector2 kBurger{0, -130};
inline constexpr Vector2 kDrink{-262, 5};
inline constexpr Vector2 kFries{262, -10};
/// Side columns of round buttons: their centres this far in from the screen's edges, on every
/// window shape; the right column starts below the settings gear.
inline constexpr float kColumnInset = 76;
/// How far in from the edges the drink's and the fries' centres stay, clear of the columns.
inline constexpr float kSideItemClearance = 218;
inline constexpr Vector2 kButtonSize{112, 112};
/// The eating screen's right column, top to bottom, and the add-on screen's Next.
inline constexpr float kEatingColumnY[] = {168, 38, -92, -222};
inline constexpr float kAddOnNextY = -228;

struct DressedScene {
  UITexture* backGround;
  UITexture* table;
  UITexture* drink;
  UITexture* fries;
};
/// Keeps `object` kColumnInset in from the left (side -1) or right (side 1) edge of the screen.
void AnchorToColumn(GameObject* object, int side);

/// Background, table, drink and fries showing picture 1 each, under `root`.
DressedScene BuildDressedScene(GameObject* root);

/// Builds the dressed scene under `panel`'s object and hands its four widgets to the panel.
template <class P>
DressedScene BuildDressedSceneFor(P* panel) {
  DressedScene dressed = BuildDressedScene(panel->gameObject());
  panel->drink = Ref<UITexture>(dressed.drink);
  panel->fries = Ref<UITexture>(dressed.fries);
  panel->tableTex = Ref<UITexture>(dressed.table);
  panel->backGroundTex = Ref<UITexture>(dressed.backGround);
  return dressed;
}
}  // namespace serving
