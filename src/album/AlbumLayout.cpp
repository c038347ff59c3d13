#include "album/AlbumLayout.h"

#include <algorithm>

#include "platform/engine/Input.h"

namespace album {
namespace {
constexpr float kDesignWidth = 1280;
constexpr float kStageHalf = Screen::kVirtualHeight * 0.5f;
// Room between an arrow and the screen's edge: 4:3 still takes three columns.
constexpr float kEdgeRoom = 6;
// How far an arrow stands out from its page's outer cells.
constexpr float kArrowOutset = 27;
// The friends stand in the middle of the band beneath a portrait stage: the board may reach
// a tenth of the way down into it.
constexpr float kBandReach = 0.1f;
}  // namespace

GridShape GridShapeFor(Vector2 screen) {
  GridShape shape;
  const float halfW = screen.x * 0.5f, halfH = screen.y * 0.5f;
  const float threeColumnsEdge = 3 * kCell.x * 0.5f + kArrowOutset + kArrow.x * 0.5f + kEdgeRoom;
  if (halfW >= threeColumnsEdge) {
    shape.columns = 3 + std::max(0, int((screen.x - kDesignWidth) / kCell.x));
    shape.rows = 2;
    shape.cell = kCell;
    if (shape.columns > 3) shape.boardPicture = "AlbumBoardWide";
  } else {
    const float top = kCorner.y - kCornerButton.y * 0.5f - kPhotoMargin;
    const float bottom = -kStageHalf - std::max(0.0f, halfH - kStageHalf) * kBandReach + kPhotoMargin;
    shape.columns = 2;
    shape.cell = {kCell.x, kTallRowSpacing};
    shape.rows = std::clamp(int((top - bottom - kBoardPadding.y) / kTallRowSpacing), 1, 3);
    shape.boardPicture = shape.rows == 3 ? "AlbumBoardTall" : "AlbumBoardSmall";
    const float height = shape.rows * shape.cell.y + kBoardPadding.y;
    shape.y = std::clamp(kGridY, bottom + height * 0.5f, std::max(bottom + height * 0.5f, top - height * 0.5f));
  }
  shape.board = {shape.columns * shape.cell.x + kBoardPadding.x, shape.rows * shape.cell.y + kBoardPadding.y};
  shape.arrowX = shape.columns * shape.cell.x * 0.5f + kArrowOutset;
  return shape;
}

float CornerXFor(Vector2 screen) {
  return std::min(kCorner.x, screen.x * 0.5f - kCornerButton.x * 0.5f - kPhotoMargin);
}

float PhotoArrowXFor(Vector2 screen) {
  const float halfW = screen.x * 0.5f;
  if (screen.x > kDesignWidth) return kArrowX + (screen.x - kDesignWidth) * 0.5f;
  return std::min(kArrowX, halfW - kArrow.x * 0.5f - kEdgeRoom);
}
}  // namespace album
