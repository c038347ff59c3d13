/*
 * Decides when the pixels under a changing widget can be reused, are worth keeping, and how large
 * a box to keep. It holds only indices and boxes; Covers and WorthKeeping compare against the
 * frame last reported through FrameDrawn.
 */
#include "platform/ui/KeptUnderlay.h"

#include <algorithm>
#include <cstdlib>

int KeptUnderlay::FirstChanged(const Items& before, const Items& after) {
  if (before.size() != after.size()) return -1;
  for (size_t i = 0; i < after.size(); ++i)
    if (!(before[i] == after[i])) return int(i);
  return -1;
}

bool KeptUnderlay::Covers(int firstChanged, const PixelBox& box) const {
  return kept_ && firstChanged == firstChanged_ && firstChanged == lastFirstChanged_ &&
         box_.Intersect(box).Area() == box.Area();
}

bool KeptUnderlay::WorthKeeping(int firstChanged, const PixelBox& itemBox) const {
  // Index 0 has nothing beneath it, and -1 means no known change.
  if (firstChanged <= 0 || firstChanged != lastFirstChanged_) return false;
  const PixelBox& was = lastItemBox_;
  // Sums of opposite edges are twice the centre, so the centre may move one pixel at most.
  return std::abs((itemBox.x0 + itemBox.x1) - (was.x0 + was.x1)) <= 2 &&
         std::abs((itemBox.y0 + itemBox.y1) - (was.y0 + was.y1)) <= 2;
}

PixelBox KeptUnderlay::ToKeep(const PixelBox& box, int width, int height) const {
  // A box 160 wide grows by 10 each side, one 32 wide by the minimum of 4.
  const int growX = std::max(4, (box.x1 - box.x0) / 16), growY = std::max(4, (box.y1 - box.y0) / 16);
  PixelBox wider{box.x0 - growX, box.y0 - growY, box.x1 + growX, box.y1 + growY};
  // Bites far apart on one picture would otherwise grow it over the whole picture.
  if (kept_ && firstChanged_ == lastFirstChanged_ && wider.Union(box_).Area() <= 2 * wider.Area())
    wider = wider.Union(box_);
  return wider.Intersect({0, 0, width, height});
}

void KeptUnderlay::Kept(int firstChanged, const PixelBox& box) {
  kept_ = true;
  box_ = box;
  firstChanged_ = firstChanged;
}
