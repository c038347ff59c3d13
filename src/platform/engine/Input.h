#pragma once
// Input of one frame: one pointer (mouse or touch), the back key, the actions of a keyboard
// or game controller and a quit request.
#include "platform/engine/Math.h"

// What a key or a controller button asked for this frame (a held direction repeats).
struct InputActions {
  bool up = false, down = false, left = false, right = false;
  bool next = false, previous = false;  // Tab and Shift+Tab: reading order
  bool activate = false;                // Enter, Space, controller A
  bool start = false;                   // controller Start: activates on a popup
  bool padBack = false;                 // controller B (the keyboard's back is backKeyDown)
  // The switches of switch access: a two-switch box sends Space and Enter; on a controller
  // A is the select switch and every other button the move switch.
  bool moveSwitch = false;    // Space, controller buttons but A and Start
  bool selectSwitch = false;  // Enter, controller A and Start
  bool Any() const {
    return up || down || left || right || next || previous || activate || start || padBack || moveSwitch ||
           selectSwitch;
  }
};

struct InputState {
  bool pointerDown = false;  // went down this frame
  bool pointerHeld = false;  // is down (also on the frame it went down)
  bool pointerUp = false;    // came up this frame
  Vector2 pointerPosition;   // virtual units: origin at the screen centre, y up (see Screen)
  Vector2 pointerPixel;      // window pixels: origin at the bottom-left corner
  bool pointerHovers = false;  // a mouse rests over the window: the position is where it points
  bool backKeyDown = false;  // Escape, Backspace or the phone back key went down this frame
  bool pointerMoved = false;   // a mouse moved this frame (keyboard focus hides then)
  InputActions actions;
  bool directionHeld = false;  // a controller direction is held: frames go on for its repeat
  bool quitRequested = false;
};

class Input {
 public:
  static const InputState& State();
  static bool PointerDown() { return State().pointerDown; }
  static bool PointerHeld() { return State().pointerHeld; }
  static bool BackKeyDown() { return State().backKeyDown; }
};

// The drawable area: pixels of the window and the virtual units the UI works in.
// The game is laid out on a stage 720 units high and at least kMinStageWidth wide, centred on
// the screen. A landscape window is the stage: 720 high, as wide as its shape (960 at 4:3,
// 1280 at 16:9, 1707 at 21:9). A window narrower than 5:4 (portrait) keeps the stage
// kMinStageWidth wide and grows the screen taller than 720 units, so the stage sits in a
// band across the middle and backdrops fill above and below it.
class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int widthPixels, int heightPixels);
  /// The stage's height: every position in the templates is inside it.
  static constexpr float kVirtualHeight = 720.0f;
  /// The narrowest stage: 5:4, whose width every screen's controls fit in.
  static constexpr float kMinStageWidth = 900.0f;
  /// Virtual units of the whole screen for a drawable of `widthPixels` × `heightPixels`.
  static Vector2 VirtualSizeFor(int widthPixels, int heightPixels);
  /// The screen's width in virtual units (also the stage's width).
  static float VirtualWidth();
  /// The screen's height in virtual units: 720, or more for a window narrower than 5:4.
  static float VirtualHeight();
  static float PixelsPerUnit() { return Height() / VirtualHeight(); }
};
