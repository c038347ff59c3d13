#pragma once
// Where the dressed scene stands. The add-on and eating screens share it, so the eating
// screen's own drink, fries, table and background sit exactly under the photographed ones
// and show through wherever the burger is bitten away.
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/TallStageZoom.h"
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

/// On a screen taller than the stage the burger, drink and fries grow together into the room
/// between the gear's corner and a row of buttons along the bottom, a little below the room's
/// middle, so the table's top stays in sight behind them and the wall above. The box holds the
/// drink and fries where the narrowest stage puts them and the tallest burger; the table's top
/// edge goes with them, and its picture still reaches the floor.
inline constexpr TallZoom kDressedZoom{{-317, -175, 639, 435}, 130, 170, 10, 2.0f, 0.3f};
/// The row of round buttons on a tall screen: centres this far above the bottom edge.
inline constexpr float kRowFromBottom = 90;
/// The add-on screen's row: the four choices from the left, Next at the right end.
inline constexpr float kAddOnRowX[] = {-372, -222, -72, 78};
inline constexpr float kAddOnNextRowX = 372;
/// The eating screen's row: more games at the left end, then home, replay, share and camera.
inline constexpr float kEatingMoreRowX = -372;
inline constexpr float kEatingRowX[] = {-186, 0, 186, 372};

struct DressedScene {
  UITexture* backGround;
  UITexture* table;
  UITexture* drink;
  UITexture* fries;
};
/// Keeps `object` kColumnInset in from the left (side -1) or right (side 1) edge of the screen;
/// on a tall screen it stands in the bottom row, `rowX` from the middle.
void AnchorToColumn(GameObject* object, int side, float rowX);
/// Makes `object` one of the dressed scene's group, which grows on a tall screen.
TallStageZoom* GrowWithDressedScene(GameObject* object);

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
