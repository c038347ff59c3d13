#pragma once
// Where the dressed scene stands. The add-on and eating screens share it, so the eating
// screen's own drink, fries, table and background sit exactly under the photographed ones
// and show through wherever the burger is bitten away.
#include "platform/engine/Math.h"

class GameObject;
class UITexture;

namespace serving {
inline constexpr Vector2 kTable{0, -210};
inline constexpr Vector2 kBurger{0, -130};
inline constexpr Vector2 kDrink{-262, 5};
inline constexpr Vector2 kFries{262, -10};
/// Side columns of round buttons, inside a 4:3 screen too.
inline constexpr float kColumnX = 416;
inline constexpr Vector2 kButtonSize{112, 112};

struct DressedScene {
  UITexture* backGround;
  UITexture* table;
  UITexture* drink;
  UITexture* fries;
};
/// Background, table, drink and fries showing picture 1 each, under `root`.
DressedScene BuildDressedScene(GameObject* root);
}  // namespace serving
