/*
 * Copies the given rectangles of an RGBA frame from the program's memory onto the page's canvas
 * through its 2D context. Put clips the rectangles to the frame and flattens them to x, y, width
 * and height; the script copies their rows into one ImageData, kept on Module between calls and
 * remade when the size changes, then draws those parts alone.
 */
#include "platform/sdl/CanvasFrame.h"

#include <emscripten.h>
#include <emscripten/html5.h>

// clang-format off
EM_JS(int, zestora_webgl_available, (), {
  try {
    var probe = document.createElement("canvas");
    return probe.getContext("webgl2") || probe.getContext("webgl") ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, zestora_canvas_put, (const unsigned char* rgba, int w, int h, const int* rects, int count), {
  var canvas = Module.canvas;
  var state = Module.zestoraCanvasFrame || (Module.zestoraCanvasFrame = {});
  if (!state.context) state.context = canvas.getContext("2d", {alpha: false});
  if (!state.context) return;
  if (!state.image || state.image.width !== w || state.image.height !== h) state.image = state.context.createImageData(w, h);
  var data = state.image.data;
  for (var i = 0; i < count; i++) {
    // `rects` is a byte address while HEAP32 counts 4-byte ints, hence the shift: address 4096
    // starts at index 1024, the second rectangle at 1028.
    var x = HEAP32[(rects >> 2) + i * 4], y = HEAP32[(rects >> 2) + i * 4 + 1];
    var rw = HEAP32[(rects >> 2) + i * 4 + 2], rh = HEAP32[(rects >> 2) + i * 4 + 3];
    for (var row = y; row < y + rh; row++) {
      // Image and frame share one layout, so one offset serves both: with w = 100, row 2 and x = 5
      // start at byte 820.
      var at = (row * w + x) * 4;
      data.set(HEAPU8.subarray(rgba + at, rgba + at + rw * 4), at);
    }
    state.context.putImageData(state.image, 0, 0, x, y, rw, rh);
  }
});
// clang-format on

namespace CanvasFrame {
bool WebGLAvailable() { return zestora_webgl_available() != 0; }

void BackingSize(int& w, int& h) {
  if (emscripten_get_canvas_element_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS) w = h = 0;
}

void Put(const unsigned char* rgba, int w, int h, const std::vector<PixelRect>& parts) {
  std::vector<int> rects;
  for (const PixelRect& p : parts) {
    // Only what lies on the frame: a part reaching past it would read past the pixels.
    int x0 = p.x < 0 ? 0 : p.x, y0 = p.y < 0 ? 0 : p.y;
    int x1 = p.x + p.w > w ? w : p.x + p.w, y1 = p.y + p.h > h ? h : p.y + p.h;
    // A part wholly off the frame ends before it starts: x = -10 with width 4 gives x0 = 0 and x1
    // = -6.
    if (x1 <= x0 || y1 <= y0) continue;
    rects.insert(rects.end(), {x0, y0, x1 - x0, y1 - y0});
  }
  if (!rects.empty()) zestora_canvas_put(rgba, w, h, rects.data(), int(rects.size() / 4));
}
}  // namespace CanvasFrame
