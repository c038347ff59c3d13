/*
 * Feeds hand-built SDL events to SdlInput and checks the InputState they produce, with no window
 * opened here. A frame runs as BeginFrame, then Handle for its events, then EndFrame, which clears
 * one-frame flags such as pointerDown. The tracked finger and a postponed release outlast a frame,
 * so tests about them pass the same input and state on to the next one. SetSizes has to come
 * before any event whose position is checked, because positions are scaled by the drawable and
 * window sizes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/SdlInput.h"

namespace {
// Serves motion events too, though it fills the button member: SDL_Event is a union, and SDL2
// keeps which, x and y at the same offsets in the motion and button structs. Passing
// SDL_TOUCH_MOUSEID as which marks the event as made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y growing downwards, not in
// points. A test passes another id to stand for a second finger.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Modifiers and the repeat flag stay zero; a test that needs them sets them on the returned event.
SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}
}  // namespace

// A touch arrives both as a finger and as a synthetic mouse press; it counts once, at the
// finger's normalised position.
TEST(SdlInput, TouchCountsOnceAtTheFingersPosition) {
  SdlInput input;
  input.SetSizes(1280, 720, 1280, 720);
  InputState state;
  input.BeginFrame(state);
  input.Handle(Finger(SDL_FINGERDOWN, 0.75f, 0.25f), state);
  // Were this press counted, the pointer would jump to 100, 100, which is -540, 260 in virtual
  // units, and the positions below would fail.
  input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID), state);
  input.Handle(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 8), state);  // a second finger is ignored
  EXPECT_TRUE(state.pointerDown && state.pointerHeld);
  EXPECT_FLOAT_EQ(state.pointerPosition.x, 320);   // 0.75 of the width, from the centre
  EXPECT_FLOAT_EQ(state.pointerPosition.y, 180);   // a quarter down is 180 units above centre
  EXPECT_FLOAT_EQ(state.pointerPixel.x, 960);
  EXPECT_FLOAT_EQ(state.pointerPixel.y, 540);      // bottom-left origin
  SdlInput::EndFrame(state);

  input.BeginFrame(state);
  input.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 100, SDL_TOUCH_MOUSEID), state);
  EXPECT_FALSE(state.pointerUp) << "the synthetic mouse release must not end the touch";
  // Finger 8 was ignored when it went down, so its release must be told apart by id, even a frame
  // later.
  input.Handle(Finger(SDL_FINGERUP, 0.1f, 0.1f, 8), state);
  EXPECT_FALSE(state.pointerUp) << "nor the other finger";
  input.Handle(Finger(SDL_FINGERUP, 0.75f, 0.25f), state);
  EXPECT_TRUE(state.pointerUp);
  EXPECT_FALSE(state.pointerHeld);
}

// Mouse points map to drawable pixels on high-DPI screens; a click inside one frame becomes a
// press on that frame and a release on the next, so buttons see a whole tap.
TEST(SdlInput, HighDpiMouseAndOneFrameClicks) {
  SdlInput input;
  input.SetSizes(2048, 1536, 1024, 768);  // 2x drawable
  InputState state;
  input.BeginFrame(state);
  input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 512, 0), state);
  // Both events arrive before the frame ends. The release is held back, so pointerUp is still
  // false below.
  input.Handle(Mouse(SDL_MOUSEBUTTONUP, 512, 0), state);
  EXPECT_TRUE(state.pointerDown);
  EXPECT_FALSE(state.pointerUp);
  // Point 512 doubles to pixel 1024, the middle of 2048. Point y 0 is the top edge, so 1536 pixels
  // from the bottom, or 360 units above the centre.
  EXPECT_FLOAT_EQ(state.pointerPixel.x, 1024);
  EXPECT_FLOAT_EQ(state.pointerPixel.y, 1536);
  EXPECT_FLOAT_EQ(state.pointerPosition.x, 0);
  EXPECT_FLOAT_EQ(state.pointerPosition.y, 360);
  SdlInput::EndFrame(state);
  EXPECT_FALSE(state.pointerDown);

  // No event is handled in this frame: BeginFrame itself delivers the postponed release.
  input.BeginFrame(state);
  EXPECT_TRUE(state.pointerUp);
  EXPECT_FALSE(state.pointerDown || state.pointerHeld);
  SdlInput::EndFrame(state);
  // A third frame shows that the release is delivered once and not again.
  input.BeginFrame(state);
  EXPECT_FALSE(state.pointerUp);
}

// The corners of the window are the corners of the screen in virtual units, at a high pixel
// scale and on a portrait window, whose screen is the 900-wide stage and taller than 720.
TEST(SdlInput, WindowCornersMapToTheScreensVirtualCorners) {
  struct Case {
    int pixelW, pixelH, pointW, pointH;
    Vector2 topRight;
  };
  // Expected corners are half the virtual screen. 800 x 1280 is 900 units wide, so 900 * 1280 /
  // 800 = 1440 tall, giving 450, 720; 1024 x 768 stays 720 tall and is 960 wide, giving 480, 360.
  for (const Case& c : {Case{2560, 1440, 1280, 720, {640, 360}}, Case{800, 1280, 800, 1280, {450, 720}},
                        Case{1440, 2560, 720, 1280, {450, 800}}, Case{1024, 768, 1024, 768, {480, 360}}}) {
    SdlInput input;
    input.SetSizes(c.pixelW, c.pixelH, c.pointW, c.pointH);
    InputState state;
    // The point pointW is one past the last column, so it lands exactly on the edge and the
    // comparison needs no half-pixel allowance.
    input.Handle(Mouse(SDL_MOUSEMOTION, c.pointW, 0), state);
    EXPECT_FLOAT_EQ(state.pointerPosition.x, c.topRight.x) << c.pixelW << "x" << c.pixelH;
    EXPECT_FLOAT_EQ(state.pointerPosition.y, c.topRight.y) << c.pixelW << "x" << c.pixelH;
    input.Handle(Mouse(SDL_MOUSEMOTION, 0, c.pointH), state);
    EXPECT_FLOAT_EQ(state.pointerPosition.x, -c.topRight.x) << c.pixelW << "x" << c.pixelH;
    EXPECT_FLOAT_EQ(state.pointerPosition.y, -c.topRight.y) << c.pixelW << "x" << c.pixelH;
  }
}

TEST(SdlInput, OnlyAMouseHoversAndLeavingTheWindowEndsIt) {
  SdlInput input;
  input.SetSizes(1280, 720, 1280, 720);
  InputState state;
  input.BeginFrame(state);
  input.Handle(Mouse(SDL_MOUSEMOTION, 640, 360), state);
  EXPECT_TRUE(state.pointerHovers);
  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  input.Handle(leave, state);
  EXPECT_FALSE(state.pointerHovers);

  input.Handle(Mouse(SDL_MOUSEMOTION, 640, 360, SDL_TOUCH_MOUSEID), state);
  EXPECT_FALSE(state.pointerHovers) << "a touch's synthetic mouse motion is no hover";
  // Hover is switched on again first, so the check after the finger press proves that a touch ends
  // it.
  input.Handle(Mouse(SDL_MOUSEMOTION, 640, 360), state);
  input.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f), state);
  EXPECT_FALSE(state.pointerHovers);
}

// Keys and quit carry no position, so SetSizes is not needed here.
TEST(SdlInput, BackKeysAndQuit) {
  SdlInput input;
  InputState state;
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    input.BeginFrame(state);
    input.Handle(Key(key), state);
    EXPECT_TRUE(state.backKeyDown);
    SdlInput::EndFrame(state);
    EXPECT_FALSE(state.backKeyDown);
  }
  input.Handle(Key(SDLK_SPACE), state);
  EXPECT_FALSE(state.backKeyDown);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input.Handle(quit, state);
  EXPECT_TRUE(state.quitRequested);
}

// The keys that play without a mouse, one action each; a held key repeats only its move.
TEST(SdlInput, KeysBecomeTheGamesActions) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    bool repeat;
    InputActions want;
    bool back;
  };
  // Starts from default actions and sets only the named flags, so a case also fails when a key
  // triggers an action it should not.
  auto with = [](auto set) {
    InputActions a;
    set(a);
    return a;
  };
  // Return and Space both activate, but each also sets its own switch flag, so the two keys can be
  // told apart.
  const Case cases[] = {
      {SDLK_UP, 0, false, with([](InputActions& a) { a.up = true; }), false},
      {SDLK_DOWN, 0, true, with([](InputActions& a) { a.down = true; }), false},
      {SDLK_LEFT, 0, false, with([](InputActions& a) { a.left = true; }), false},
      {SDLK_RIGHT, 0, false, with([](InputActions& a) { a.right = true; }), false},
      {SDLK_TAB, 0, false, with([](InputActions& a) { a.next = true; }), false},
      {SDLK_TAB, KMOD_LSHIFT, false, with([](InputActions& a) { a.previous = true; }), false},
      {SDLK_RETURN, 0, false, with([](InputActions& a) { a.activate = a.selectSwitch = true; }), false},
      {SDLK_RETURN, 0, true, InputActions{}, false},
      {SDLK_SPACE, 0, false, with([](InputActions& a) { a.activate = a.moveSwitch = true; }), false},
      {SDLK_ESCAPE, 0, false, InputActions{}, true},
      {SDLK_BACKSPACE, 0, false, InputActions{}, true},
      {SDLK_BACKSPACE, 0, true, InputActions{}, false},
      {SDLK_a, 0, false, InputActions{}, false},
  };
  // One SdlInput serves all the cases while each gets a new state, so anything remembered from an
  // earlier key would show up in a later case.
  SdlInput input;
  for (const Case& c : cases) {
    InputState state;
    input.BeginFrame(state);
    SDL_Event e = Key(c.key);
    e.key.keysym.mod = c.mod;
    e.key.repeat = c.repeat;
    input.Handle(e, state);
    const InputActions& a = state.actions;
    const std::string what = std::string(SDL_GetKeyName(c.key)) + (c.mod ? " with Shift" : "") + (c.repeat ? " repeated" : "");
    EXPECT_EQ(a.up, c.want.up) << what;
    EXPECT_EQ(a.down, c.want.down) << what;
    EXPECT_EQ(a.left, c.want.left) << what;
    EXPECT_EQ(a.right, c.want.right) << what;
    EXPECT_EQ(a.next, c.want.next) << what;
    EXPECT_EQ(a.previous, c.want.previous) << what;
    EXPECT_EQ(a.activate, c.want.activate) << what;
    EXPECT_EQ(a.moveSwitch, c.want.moveSwitch) << what;
    EXPECT_EQ(a.selectSwitch, c.want.selectSwitch) << what;
    EXPECT_EQ(state.backKeyDown, c.back) << what;
    SdlInput::EndFrame(state);
    EXPECT_FALSE(state.actions.Any() || state.backKeyDown) << what << ": the action lasts one frame";
  }
}
