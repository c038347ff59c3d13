/*
 * Draws one sprite for each cell of the grid as a child of the board. Follow compares the shape
 * with the one last laid out and returns on a match, so it can be called at every layout;
 * otherwise LayOut destroys the old marks and makes a full new set. Marks are told from the
 * board's other children by name prefix plus sprite.
 */
#include "album/AlbumSlots.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UISprite.h"

namespace {
constexpr const char* kMarkPrefix = "Slot";

bool IsMark(const GameObject* o) { return o->name.rfind(kMarkPrefix, 0) == 0 && o->GetComponent<UISprite>(); }
}  // namespace

void AlbumSlots::VisitHandles(HandleVisitor&) {}

int AlbumSlots::MarkCount() const {
  int count = 0;
  // Marks already destroyed can still be among the children until they go, so they are not
  // counted.
  for (const ObjectRef& child : gameObject()->Children())
    if (GameObject* c = child.Get(); c && !c->IsPendingDestroy() && IsMark(c)) ++count;
  return count;
}

void AlbumSlots::Follow(const album::GridShape& shape) {
  if (shape.columns == columns_ && shape.rows == rows_ && shape.cell == cell_) return;
  LayOut(shape);
}

void AlbumSlots::LayOut(const album::GridShape& shape) {
  columns_ = shape.columns;
  rows_ = shape.rows;
  cell_ = shape.cell;
  GameObject* board = gameObject();
  std::vector<GameObject*> old;
  // Gathered first and destroyed after, so the list is not changed while it is walked.
  for (const ObjectRef& child : board->Children())
    if (GameObject* c = child.Get(); c && !c->IsPendingDestroy() && IsMark(c)) old.push_back(c);
  for (GameObject* mark : old) board->OwnerScene().Destroy(mark);
  const int depth = board->GetComponent<UISprite>() ? board->GetComponent<UISprite>()->depth : 0;
  for (int row = 0; row < shape.rows; ++row)
    for (int column = 0; column < shape.columns; ++column) {
      GameObject* mark =
          board->OwnerScene().CreateObject(kMarkPrefix + std::to_string(row * shape.columns + column + 1), board);
      // Centres the grid on the board: 3 columns of width 250 stand at x = -250, 0 and 250, and
      // row 0 has the highest y.
      mark->localPosition = Vector3{(column - (shape.columns - 1) * 0.5f) * shape.cell.x,
                                    ((shape.rows - 1) * 0.5f - row) * shape.cell.y, 0};
      auto* sprite = mark->AddComponent<UISprite>();
      sprite->SetSpriteName(kMarkPicture);
      sprite->width = album::kSlotMark.x;
      sprite->height = album::kSlotMark.y;
      sprite->depth = depth;  // after the board in tree order, before the pages' panel
    }
}
