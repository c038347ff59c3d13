/*
 * Keeps a single pointer's state from mouse and touch events, in renderer pixels and in world
 * units. BeginFrame comes before a frame's events: it clears the one-frame flags and replays a
 * delayed release. Handle then scales each position to pixels and passes it to Press, MoveTo or
 * Release. pointerHeld carries over from frame to frame, while pointerDown and pointerUp are
 * cleared.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

void SdlInput::SetSizes(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight) {
  // Handle divides by the point sizes, so a pair with a zero or negative side is dropped and the
  // last good one stays.
  if (pixelWidth > 0 && pixelHeight > 0) pixelWidth_ = pixelWidth, pixelHeight_ = pixelHeight;
  if (pointWidth > 0 && pointHeight > 0) pointWidth_ = pointWidth, pointHeight_ = pointHeight;
}

void SdlInput::BeginFrame(InputState& state) {
  // The flags go first: with last frame's pointerDown still set, Release would put the release off
  // again.
  EndFrame(state);
  if (releasePending_) {
    releasePending_ = false;
    Release(pendingX_, pendingY_, state);
  }
}

void SdlInput::EndFrame(InputState& state) {
  state.pointerDown = false;
  state.pointerUp = false;
  state.backKeyDown = false;
}

void SdlInput::MoveTo(float x, float y, InputState& state) const {
  state.pointerPixel = {x, pixelHeight_ - y};
  // The scale comes from the height and serves both axes: 1440 pixels over 720 units give 2, so y
  // = 360 lands at world y 180.
  float perUnit = pixelHeight_ / Screen::VirtualSizeFor(pixelWidth_, pixelHeight_).y;
  state.pointerPosition = {(x - pixelWidth_ * 0.5f) / perUnit, (pixelHeight_ * 0.5f - y) / perUnit};
}

void SdlInput::Press(float x, float y, InputState& state) {
  MoveTo(x, y, state);
  state.pointerDown = true;
  state.pointerHeld = true;
}

void SdlInput::Release(float x, float y, InputState& state) {
  // A press and release within one frame would reach nobody as a tap; the release waits.
  if (state.pointerDown) {
    releasePending_ = true;
    pendingX_ = x;
    pendingY_ = y;
    return;
  }
  MoveTo(x, y, state);
  // A release with no press before it reports no pointerUp.
  state.pointerUp = state.pointerHeld;
  state.pointerHeld = false;
}

void SdlInput::Handle(const SDL_Event& event, InputState& state) {
  const float sx = float(pixelWidth_) / pointWidth_, sy = float(pixelHeight_) / pointHeight_;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touches also arrive as synthetic mouse events; the finger events already count them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Press(event.button.x * sx, event.button.y * sy, state);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Release(event.button.x * sx, event.button.y * sy, state);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      MoveTo(event.motion.x * sx, event.motion.y * sy, state);
      state.pointerHovers = true;  // only a mouse can point without touching
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) state.pointerHovers = false;
      break;
    case SDL_FINGERDOWN:
      if (finger_ >= 0) break;
      finger_ = event.tfinger.fingerId;
      state.pointerHovers = false;
      // SDL gives finger positions as fractions of the window, so they scale by the pixel size
      // directly, without sx and sy.
      Press(event.tfinger.x * pixelWidth_, event.tfinger.y * pixelHeight_, state);
      break;
    case SDL_FINGERMOTION:
      if (event.tfinger.fingerId != finger_) break;
      MoveTo(event.tfinger.x * pixelWidth_, event.tfinger.y * pixelHeight_, state);
      break;
    case SDL_FINGERUP:
      if (event.tfinger.fingerId != finger_) break;
      finger_ = -1;
      Release(event.tfinger.x * pixelWidth_, event.tfinger.y * pixelHeight_, state);
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        state.backKeyDown = true;
      break;
    case SDL_QUIT: state.quitRequested = true; break;
    default: break;
  }
}
