#pragma once
// Where things sit on the burger-making screen, in virtual units (origin at the centre, y up).
// Categories along the top, the burger in the middle, the item shelf along the bottom.
#include "platform/engine/Math.h"
#include "platform/ui/TallStageZoom.h"

namespace making {
// Everything fits the narrowest stage (900 wide, 5:4); the side buttons keep their distance from
// the screen's edges and the category row moves left of the gear when the screen is narrow.
inline constexpr float kStripY = 282;
inline constexpr float kCategoryCell = 98;
inline constexpr float kCategorySize = 92;
/// The ring round the open category's button.
inline constexpr float kCategoryMarkSize = 112;
/// The panel moves the strip to x = -160 inside its holder once all its buttons are on.
inline constexpr float kStripFinalX = -160;
inline constexpr float kStripStartX = -60;  // before start-up, while three buttons are off
/// From the strip's centre to its first button's centre, and to its outer edge.
constexpr float StripHalfSpan(int categories) { return kCategoryCell * float(categories - 1) * 0.5f; }
constexpr float StripHalfWidth(int categories) { return StripHalfSpan(categories) + kCategorySize * 0.5f; }
/// The holder's x that centres the strip on the screen.
constexpr float StripHolderX(int categories) { return -(kStripFinalX + StripHalfSpan(categories)); }
/// How far in from the right edge the strip's right end must stay: the gear's column and a gap.
inline constexpr float kStripRightClearance = 112;
/// The row's back hangs from the top edge and reaches below the kitchen clock on the wall.
constexpr Vector2 StripBackSize(int categories) { return {StripHalfWidth(categories) * 2 + 12, 200}; }
inline constexpr float kStripBackRise = 4;

/// The base bun's centre; layers stack above it from y = 27.
inline constexpr Vector2 kBurger{0, -150};
inline constexpr Vector2 kPlate{0, -178};
inline constexpr float kRoundButton = 128;
/// Delete (left) and Next (right): in from their edge, clear of the burger, of the open
/// settings bar's column and of the pans hanging on the kitchen wall.
inline constexpr float kSideButtonInset = 184;
inline constexpr float kSideButtonY = -122;

/// On a screen taller than the stage the row hangs as far from the screen's top as from the
/// stage's, and the shelf stands as far above its bottom; the plate and burger grow into the
/// room between (bottom first, as the burger grows upwards), below the row's back (its lower
/// edge 174 from the top) and above the shelf (its top 145 from the bottom). The box is the
/// plate and the tallest burger (sixteen layers and the top bun). Twice the stage's size at
/// most: the plate then spans 840 of a portrait screen's 900 units, the bun 520.
inline constexpr float kStripFromTop = 360 - kStripY;
inline constexpr TallZoom kBurgerZoom{{-210, -223, 420, 461}, 190, 160, 20, 2.0f, 0};
/// Delete and Next on a tall screen: in from the edges, beside the lower layers and over the
/// plate's rim however much it grew.
inline constexpr float kTallSideButtonInset = 80;
inline constexpr float kTallSideButtonY = -80;

inline constexpr Vector2 kShelf{0, -283};
inline constexpr float kShelfHiddenY = -520;  // where a grid slides in from
inline constexpr Vector2 kShelfSize{888, 136};
inline constexpr float kTileCell = 180;
inline constexpr Vector2 kTile{172, 100};
inline constexpr int kTilesPerPage = 4;
inline constexpr float kArrowX = 404;
inline constexpr float kArrowSize = 76;
/// Tile pictures are drawn at twice the size a tile shows them.
inline constexpr float kTilePictureScale = 0.5f;
/// The dots under a shelf of more than one page, one per item, between the tiles and the rim.
inline constexpr float kShelfDotY = -59;
inline constexpr float kShelfDotStep = 19;
inline constexpr float kShelfDotSize = 14;
}  // namespace making
