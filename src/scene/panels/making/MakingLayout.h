#pragma once
// Where things sit on the burger-making screen, in virtual units (origin at the centre, y up).
// Categories along the top, the burger in the middle, the item shelf along the bottom.
#include "platform/engine/Math.h"

namespace making {
inline constexpr Vector2 kStripBackground{0, 298};
/// The strip's holder: the panel moves the strip itself to x = -160 inside it, which centres
/// the eight buttons on the screen.
inline constexpr Vector2 kStripHolder{-253, 298};
inline constexpr float kStripStartX = -60;  // before start-up, while three buttons are off
inline constexpr float kCategoryCell = 118;
inline constexpr float kCategorySize = 104;

/// The base bun's centre; layers stack above it from y = 27.
inline constexpr Vector2 kBurger{0, -150};
inline constexpr Vector2 kPlate{0, -178};
inline constexpr Vector2 kDelete{-430, -30};
inline constexpr Vector2 kNext{430, -30};
inline constexpr float kRoundButton = 128;

inline constexpr Vector2 kShelf{0, -283};
inline constexpr float kShelfHiddenY = -520;  // where a grid slides in from
inline constexpr float kTileCell = 210;
inline constexpr Vector2 kTile{200, 104};
inline constexpr int kTilesPerPage = 4;
inline constexpr float kArrowX = 478;
inline constexpr float kArrowSize = 84;
/// Item pictures are drawn 260 wide for the burger; on a tile they are shown smaller.
inline constexpr float kTilePictureScale = 0.72f;
}  // namespace making
