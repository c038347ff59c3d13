#pragma once
// Marks on the album's board, one under every place a page has for a photo, so a page with
// a few photos shows the room left for more instead of an empty board. The frames of the
// photos cover their marks. The album tells it each time it lays its grid out.
#include "album/AlbumLayout.h"
#include "platform/engine/Component.h"

class AlbumSlots : public Component {
  DECLARE_COMPONENT(AlbumSlots)
 public:
  static constexpr const char* kMarkPicture = "PhotoSlot";

  /// Puts the marks (on this object) for a grid of `shape`, unless they stand so already.
  void Follow(const album::GridShape& shape);
  /// The marks now on this object.
  int MarkCount() const;

 private:
  void LayOut(const album::GridShape& shape);
  int columns_ = 0, rows_ = 0;
  Vector2 cell_;
};
