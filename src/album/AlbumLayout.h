#pragma once
// Where the album's parts go on a screen of a given size, in virtual units. The buttons keep
// to the 720-unit stage, as on every other screen; the grid gains a column for every cell's
// width a screen has beyond 16:9, and a screen too narrow for three columns and their arrows
// gets two taller ones, with as many rows as its height leaves above the menu friends.
#include "platform/engine/Math.h"


namespace album {
/// One thumbnail's place on a page, and the frame drawn in it.
constexpr Vector2 kCell{270, 190};
constexpr Vector2 kFrame{256, 168};
constexpr const char* kFramePicture = "PhotoFrame";
/// A photo taller than wide stands in this frame, so it is no sliver across a wide one.
constexpr Vector2 kUprightFrame{140, 176};
constexpr const char* kUprightFramePicture = "PhotoFrameUpright";
/// The mark on the board where a page has room for one more photo; any frame covers it.
constexpr Vector2 kSlotMark{116, 148};
/// A page's rows on the narrow layout sit closer, so three fit a portrait stage.
constexpr float kTallRowSpacing = 180;
/// The centre line of the grid, the page arrows and the whole photo on the 16:9 design.
constexpr float kGridY = -20;
constexpr Vector2 kCornerButton{100, 100};
/// Home and the photo's grid and delete buttons: the stage's top corners, and the title between.
constexpr Vector2 kCorner{400, 285};
constexpr float kArrowX = 432;
constexpr Vector2 kArrow{84, 84};
/// What the board adds around a page of cells.
constexpr Vector2 kBoardPadding{90, 60};
/// The white mat's width around the whole photo.
constexpr float kMatBorder = 12;
/// Room kept between the mat (or the board) and the screen's edge or the title row. The mat
/// may reach a button's touch box: the button's round picture leaves its corners empty.
constexpr float kPhotoMargin = 10;

struct GridShape {
  int columns = 3;
  int rows = 2;
  /// Spacing of the cells on a page.
  Vector2 cell = kCell;
  Vector2 board{900, 440};
  /// The picture drawn at the board's size (each shape has its own, so corners stay round).
  const char* boardPicture = "AlbumBoard";
  /// Centre line of the board, the pages and the page arrows.
  float y = kGridY;
  /// The page arrows stand at ±arrowX.
  float arrowX = kArrowX;

  int PerPage() const { return columns * rows; }
};

/// The grid for a screen `screen` units big.
GridShape GridShapeFor(Vector2 screen);
/// How far from the centre the corner buttons stand: the stage's corners, pulled in on a
/// screen so narrow that they would touch its edge.
float CornerXFor(Vector2 screen);
/// How far from the centre the whole photo's previous and next arrows stand: as on 16:9,
/// pulled in from a narrower screen's edge, and out by half of a wider screen's extra width,
/// which goes to the photo.
float PhotoArrowXFor(Vector2 screen);
}  // namespace album
