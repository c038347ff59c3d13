#pragma once
// The page's canvas where the browser has no WebGL: SDL's software renderer would draw at the
// page's size in CSS pixels (blurry, and on a high-DPI canvas into one corner), so the game's
// software frame is made at the canvas's own pixels and put on it through its 2D context.
// Browser build only.
#include <vector>

#include "platform/sdl/SdlWindow.h"

namespace CanvasFrame {
/// Whether the browser gives the page WebGL (asked of a canvas of its own, so the game's
/// canvas stays free for a 2D context).
bool WebGLAvailable();
/// The canvas's backing size in pixels (its CSS size times the screen's pixel ratio).
void BackingSize(int& w, int& h);
/// Puts `parts` of a frame of `w` × `h` RGBA pixels (rows of w * 4 bytes) on the canvas.
void Put(const unsigned char* rgba, int w, int h, const std::vector<PixelRect>& parts);
}  // namespace CanvasFrame
