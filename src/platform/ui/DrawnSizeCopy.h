#pragma once
// A picture the game paints on, drawn scaled, kept as a copy at the size it is drawn: the copy
// is plain, so a partial redraw may cut it, and a change to part of the picture makes again
// only the copy's pixels it reaches. Each pixel is a bilinear sample that depends on its own
// place alone, so a part made again equals the same part of a whole new copy.
#include <cstdint>
#include <memory>

#include "platform/engine/Texture.h"

class DrawnSizeCopy {
 public:
  DrawnSizeCopy() = default;
  // A copied widget makes its own copy: two widgets must not paint one.
  DrawnSizeCopy(const DrawnSizeCopy&) {}
  DrawnSizeCopy& operator=(const DrawnSizeCopy&) = delete;

  /// The copy of `picture` at `width` × `height` pixels, brought up to the picture's version.
  const Texture& Follow(const Texture& picture, int width, int height);
  void Reset() { copy_.reset(); }
  const Texture* Held() const { return copy_.get(); }

 private:
  /// Makes the copy's columns x0..x1 and rows top..bottom (top first, exclusive ends) again.
  void Scale(const Texture& picture, int x0, int top, int x1, int bottom);
  std::shared_ptr<Texture> copy_;
  uint64_t madeFrom_ = 0;  // the picture's Id
  uint64_t version_ = 0;   // the picture's version the copy shows
};
