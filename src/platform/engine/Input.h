#pragma once
// Input of one frame: one pointer (mouse or touch), the back key and a quit request.
#include "platform/engine/Math.h"

struct InputState {
  bool pointerDown = false;  // went down this frame
  bool pointerHeld = false;  // is down (also on the frame it went down)
  bool pointerUp = false;    // came up this frame
  Vector2 pointerPosition;   // virtual units: origin at the screen centre, y up, 720 high
  Vector2 pointerPixel;      // window pixels: origin at the bottom-left corner
  bool pointerHovers = false;  // a mouse rests over the window: the position is where it points
  bool backKeyDown = false;  // Escape or the phone back key went down this frame
  bool quitRequested = false;
};

class Input {
 public:
  static const InputState& State();
  static bool PointerDown() { return State().pointerDown; }
  static bool PointerHeld() { return State().pointerHeld; }
  static bool PointerUp() { return State().pointerUp; }
  static Vector2 PointerPosition() { return State().pointerPosition; }
  static bool BackKeyDown() { return State().backKeyDown; }
};

// The drawable area: pixels of the window and the virtual units the UI works in.
class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int widthPixels, int heightPixels);
  static constexpr float kVirtualHeight = 720.0f;
  /// 720 × width ÷ height.
  static float VirtualWidth();
  static float PixelsPerUnit() { return Height() / kVirtualHeight; }
};
