#pragma once
// Marks on the album's board, one under every place a page has for a photo, so a page with
// a few photos shows the room left for more instead of an empty board. The frames of the
// photos cover their marks. Laid out again whenever the album's grid changes its shape.
#include "album/AlbumLayout.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class AlbumPanel;

class AlbumSlots : public Component {
  DECLARE_COMPONENT(AlbumSlots)
 public:
  static constexpr const char* kMarkPicture = "PhotoSlot";

  Ref<AlbumPanel> panel;  // whose grid shape the marks follow; they sit on this object

  void LateUpdate() override;
  /// The marks now on this object.
  int MarkCount() const;

 private:
  void LayOut(const album::GridShape& shape);
  int columns_ = 0, rows_ = 0;
  Vector2 cell_;
};
