/*
 * Folds SDL events into one InputState, frame by frame. BeginFrame clears the one-frame flags,
 * adds any due repeat of a held controller direction and lands a postponed release; Handle then
 * adds the frame's events one at a time. Mouse and touch meet in Press, MoveTo and Release, which
 * work in drawable pixels, so SetSizes must hold the current sizes before events are handled.
 * Controller directions persist between frames as held bits, while keyboard repeats come from
 * SDL's own key events.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <string>

#include "platform/engine/Log.h"

namespace {
// The values double as bit positions in padHeld_ and stickHeld_: kUp is bit 1, kRight is bit 8. A
// repeatDirection_ of -1 means none.
enum Direction { kUp, kDown, kLeft, kRight };

void SetDirection(int direction, InputActions& actions) {
  switch (direction) {
    case kUp: actions.up = true; break;
    case kDown: actions.down = true; break;
    case kLeft: actions.left = true; break;
    case kRight: actions.right = true; break;
    default: break;
  }
}
}  // namespace

SdlInput::~SdlInput() { CloseControllers(); }

void SdlInput::CloseControllers() {
  // Once the controller subsystem has quit, its handles must not be passed to SDL again, so they
  // are only forgotten. This lets the destructor run after SDL_Quit.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  controllers_.clear();
  padHeld_ = stickHeld_ = 0;
  repeatDirection_ = -1;
}

void SdlInput::OpenControllers() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
}

void SdlInput::OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A controller found by OpenControllers may also have an added event queued; the instance id
  // keeps it from being opened twice.
  if (controllers_.count(id)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning(std::string("Game controller could not be opened: ") + SDL_GetError());
    return;
  }
  controllers_[id] = controller;
  const char* name = SDL_GameControllerName(controller);
  Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInput::CloseController(int32_t id) {
  auto it = controllers_.find(id);
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
  // A direction held on the pad that went away is let go.
  padHeld_ = stickHeld_ = 0;
  repeatDirection_ = -1;
  Log::Info("Game controller disconnected");
}

// Called on a fresh press: the direction acts at once, and its first repeat is due 450 ms later. A
// newer direction replaces the one that was repeating.
void SdlInput::HoldDirection(int direction, InputState& state) {
  SetDirection(direction, state.actions);
  state.directionHeld = true;
  repeatDirection_ = direction;
  nextRepeatMs_ = SDL_GetTicks64() + uint64_t(kRepeatDelay * 1000);
}

void SdlInput::RepeatHeldDirection(InputState& state) {
  unsigned held = padHeld_ | stickHeld_;
  // Only the newest direction repeats. Letting it go ends the repeat even while an earlier one is
  // still held; pad and stick count together, so either can keep it going.
  if (repeatDirection_ >= 0 && !(held & (1u << repeatDirection_))) repeatDirection_ = -1;
  state.directionHeld = repeatDirection_ >= 0;
  if (repeatDirection_ < 0 || SDL_GetTicks64() < nextRepeatMs_) return;
  SetDirection(repeatDirection_, state.actions);
  // Timed from now rather than from the missed deadline, so a long frame yields one step and not a
  // burst.
  nextRepeatMs_ = SDL_GetTicks64() + uint64_t(kRepeatEvery * 1000);
}

void SdlInput::PadButton(int button, InputState& state) {
  InputActions& a = state.actions;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: a.activate = a.selectSwitch = true; return;
    case SDL_CONTROLLER_BUTTON_START: a.start = a.selectSwitch = true; return;
    // Breaks instead of returning, so B sets moveSwitch as well as padBack.
    case SDL_CONTROLLER_BUTTON_B: a.padBack = true; break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: padHeld_ |= 1u << kUp, HoldDirection(kUp, state); return;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: padHeld_ |= 1u << kDown, HoldDirection(kDown, state); return;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: padHeld_ |= 1u << kLeft, HoldDirection(kLeft, state); return;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: padHeld_ |= 1u << kRight, HoldDirection(kRight, state); return;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: a.previous = true; return;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: a.next = true; return;
    default: break;
  }
  // B, X, Y and the rest: the move switch (a switch box plugged in as a controller).
  a.moveSwitch = true;
}

// Each axis is read as two opposite directions. A left-stick X of -20000 gives about 0.61 along
// kLeft and -0.61 along kRight, so a swing across the centre lets go of one side and presses the
// other in one event.
void SdlInput::StickMoved(int axis, int value, InputState& state) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  const float share = float(value) / 32767.0f;
  const int towardsMinus = axis == SDL_CONTROLLER_AXIS_LEFTX ? kLeft : kUp;
  const int towardsPlus = axis == SDL_CONTROLLER_AXIS_LEFTX ? kRight : kDown;
  for (int direction : {towardsMinus, towardsPlus}) {
    const float along = direction == towardsPlus ? share : -share;
    const unsigned bit = 1u << direction;
    // Two thresholds stop a stick resting near the edge from pressing again and again: it presses
    // from 16384 upwards, then stays held until the value falls to 11468 or less.
    if (!(stickHeld_ & bit) && along >= kStickDeadZone) {
      stickHeld_ |= bit;
      HoldDirection(direction, state);
    } else if ((stickHeld_ & bit) && along < kStickRelease) {
      stickHeld_ &= ~bit;
    }
  }
}

void SdlInput::KeyDown(const SDL_Event& event, InputState& state) {
  InputActions& a = state.actions;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool repeat = event.key.repeat != 0;
  switch (key) {
    // Moving may repeat while the key is held; activating and going back may not.
    case SDLK_UP: a.up = true; break;
    case SDLK_DOWN: a.down = true; break;
    case SDLK_LEFT: a.left = true; break;
    case SDLK_RIGHT: a.right = true; break;
    case SDLK_TAB: (event.key.keysym.mod & KMOD_SHIFT ? a.previous : a.next) = true; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (!repeat) a.activate = a.selectSwitch = true;
      break;
    case SDLK_SPACE:
      if (!repeat) a.activate = a.moveSwitch = true;
      break;
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      if (!repeat) state.backKeyDown = true;
      break;
    default: break;
  }
}

void SdlInput::SetSizes(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight) {
  // A pair with a zero or negative side is ignored and the last good one kept, because these sizes
  // become divisors in Handle and MoveTo.
  if (pixelWidth > 0 && pixelHeight > 0) pixelWidth_ = pixelWidth, pixelHeight_ = pixelHeight;
  if (pointWidth > 0 && pointHeight > 0) pointWidth_ = pointWidth, pointHeight_ = pointHeight;
}

void SdlInput::BeginFrame(InputState& state) {
  EndFrame(state);
  RepeatHeldDirection(state);
  // Must follow EndFrame: that clears pointerDown, so Release no longer postpones, and the
  // pointerUp set here is not wiped.
  if (releasePending_) {
    releasePending_ = false;
    Release(pendingX_, pendingY_, state);
  }
}

// Held state, pointer position, hovering and the quit request outlast the frame and are left
// alone.
void SdlInput::EndFrame(InputState& state) {
  state.pointerDown = false;
  state.pointerUp = false;
  state.backKeyDown = false;
  state.pointerMoved = false;
  state.actions = {};
}

// SDL counts y downwards, the engine upwards. In a 1280 by 720 frame, pixel (640, 180) becomes
// pointerPixel (640, 540), while pointerPosition is (0, 180 / perUnit), measured from the centre.
void SdlInput::MoveTo(float x, float y, InputState& state) const {
  state.pointerPixel = {x, pixelHeight_ - y};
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
  // Mouse points to pixels: with 2560 pixels across 1280 points, x = 100 becomes 200. Finger
  // positions are shares from 0 to 1, so they are multiplied by the pixel size instead.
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
      state.pointerMoved = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) state.pointerHovers = false;
      break;
    case SDL_FINGERDOWN:
      if (finger_ >= 0) break;
      finger_ = event.tfinger.fingerId;
      state.pointerHovers = false;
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
    case SDL_KEYDOWN: KeyDown(event, state); break;
    // For an added device `which` is a device index; for a removed one it is the instance id that
    // keys controllers_.
    case SDL_CONTROLLERDEVICEADDED: OpenController(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: CloseController(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (controllers_.count(event.cbutton.which)) PadButton(event.cbutton.button, state);
      break;
    // Only the bit is cleared here; the next RepeatHeldDirection sees it gone and stops the
    // repeat.
    case SDL_CONTROLLERBUTTONUP:
      switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: padHeld_ &= ~(1u << kUp); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: padHeld_ &= ~(1u << kDown); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: padHeld_ &= ~(1u << kLeft); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: padHeld_ &= ~(1u << kRight); break;
        default: break;
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (controllers_.count(event.caxis.which)) StickMoved(event.caxis.axis, event.caxis.value, state);
      break;
    case SDL_QUIT: state.quitRequested = true; break;
    default: break;
  }
}
