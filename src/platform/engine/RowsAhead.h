#pragma once
// A picture's rows made on a thread of its own before any frame asks for them: the first
// screen's backdrop is started the moment the window's size is known, and made while the
// window shows its opening colour and the scene is built. The frame that draws it takes the
// rows made instead of making them.
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/engine/Texture.h"

class RowsAhead {
 public:
  /// Starts `source` at `width` × `height` (RGBA rows) on a thread of its own.
  RowsAhead(Texture::RowSource source, int width, int height);
  /// Waits for the rows still being made.
  ~RowsAhead();
  RowsAhead(const RowsAhead&) = delete;
  RowsAhead& operator=(const RowsAhead&) = delete;

  /// Waits until the rows are made, then puts them into `out` in bands on threads of their
  /// own; false when they could not be made (`out` is given nothing then).
  bool Give(PixelRows& out);

 private:
  int width_, height_;
  std::vector<uint8_t> rows_;
  bool made_ = false;
  std::thread thread_;
};
