#pragma once
// Makes the pictures of parts of a screen that are not shown yet (a shelf per category), one
// part a frame after the screen's first, each widget's raster at the size it will be drawn,
// and has those rasters keep their renderer copies: showing a part draws at once, and showing
// it again makes nothing again. The copies go with the widgets. The pictures are made on the
// draw system's workers, so the frames go on meanwhile.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ScreenLayout.h"

class PicturesAhead : public Component, public ScreenLayout {
  DECLARE_COMPONENT(PicturesAhead)
 public:
  /// The parts, on or off; a part that is on is drawn anyway and only keeps its copies.
  std::vector<ObjectRef> parts;

  void Awake() override;
  void Update() override;
  /// A new screen size wants rasters of new sizes: the hidden parts are made again for it.
  void OnScreenChanged() override;
  /// Whether every part's pictures are made.
  bool Done() const { return next_ >= parts.size(); }

 private:
  void Make(GameObject* part);
  bool firstFrame_ = true;
  size_t next_ = 0;
};
