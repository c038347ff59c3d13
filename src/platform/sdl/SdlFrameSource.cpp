/*
 * Copies a rectangle of the drawn frame straight into a texture's own pixel memory, in the
 * texture's RGBA or RGB layout. The rectangle is rounded to whole pixels, clipped against frame
 * and texture in bottom-up coordinates, and only then flipped to the top-down rows that SDL and
 * the texture use.
 */
#include "platform/sdl/SdlFrameSource.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/sdl/SdlCanvas.h"

bool SdlFrameSource::ReadFrame(Rect source, Texture& into, int destX, int destY) {
  if (!canvas_.HasFrame()) {
    Log::Warning("ReadPixels: no frame has been drawn yet");
    return false;
  }
  const int frameW = canvas_.PixelWidth(), frameH = canvas_.PixelHeight();
  int x0 = static_cast<int>(std::lround(source.x)), y0 = static_cast<int>(std::lround(source.y));
  int x1 = x0 + static_cast<int>(std::lround(source.width)), y1 = y0 + static_cast<int>(std::lround(source.height));
  // Clip to the frame, then to the destination texture, moving the destination along.
  int dx = destX, dy = destY;
  if (x0 < 0) dx -= x0, x0 = 0;
  if (y0 < 0) dy -= y0, y0 = 0;
  x1 = std::min(x1, frameW);
  y1 = std::min(y1, frameH);
  // Here x0 moves while x1 stays, so the copy narrows: a destX of -5 drops the five leftmost
  // columns.
  if (dx < 0) x0 -= dx, dx = 0;
  if (dy < 0) y0 -= dy, dy = 0;
  x1 = std::min(x1, x0 + into.Width() - dx);
  y1 = std::min(y1, y0 + into.Height() - dy);
  const int w = x1 - x0, h = y1 - y0;
  // No overlap counts as success and leaves the texture untouched.
  if (w <= 0 || h <= 0) return true;

  // SDL counts rows from the top; both the frame and the texture store the top row first.
  SDL_Rect rect{x0, frameH - y1, w, h};
  // In a texture 200 high, dy 20 and h 50 put the block's top row at 130.
  int topRow = into.Height() - (dy + h);
  uint8_t* dest = into.Data() + static_cast<size_t>(topRow) * into.Stride() + static_cast<size_t>(dx) * into.BytesPerPixel();
  Uint32 format = into.Format() == TextureFormat::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  if (SDL_RenderReadPixels(renderer_, &rect, format, dest, static_cast<int>(into.Stride())) != 0) {
    Log::Warning(std::string("ReadPixels failed: ") + SDL_GetError());
    return false;
  }
  return true;
}
