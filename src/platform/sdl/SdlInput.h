#pragma once
// Turns SDL events into the engine's one pointer, the back key, the keyboard's and game
// controllers' actions and the quit request. Controllers are opened as they are plugged in.
#include <cstdint>
#include <map>

#include "platform/engine/Input.h"

union SDL_Event;
struct _SDL_GameController;

class SdlInput {
 public:
  /// Drawable size in pixels and window size in points (mouse events come in points).
  void SetSizes(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight);
  /// Starts a frame: a release held back from the last frame lands now.
  void BeginFrame(InputState& state);
  /// Folds one event into this frame's state.
  void Handle(const SDL_Event& event, InputState& state);
  /// Clears the one-frame flags once the frame has run.
  static void EndFrame(InputState& state);
  /// Closes every controller it opened.
  ~SdlInput();
  /// Opens the controllers already plugged in (their added events may have come before).
  void OpenControllers();
  /// Closes them (before SDL quits).
  void CloseControllers();
  int OpenControllerCount() const { return static_cast<int>(controllers_.size()); }

  // A held controller direction repeats: first after kRepeatDelay, then every kRepeatEvery.
  static constexpr double kRepeatDelay = 0.45, kRepeatEvery = 0.2;
  /// The stick counts from this share of its travel (and lets go below kStickRelease).
  static constexpr float kStickDeadZone = 0.5f, kStickRelease = 0.35f;

 private:
  void MoveTo(float pixelX, float pixelY, InputState& state) const;
  void Press(float pixelX, float pixelY, InputState& state);
  void Release(float pixelX, float pixelY, InputState& state);
  int pixelWidth_ = 1280, pixelHeight_ = 720;
  int pointWidth_ = 1280, pointHeight_ = 720;
  void KeyDown(const SDL_Event& event, InputState& state);
  void PadButton(int button, InputState& state);
  void StickMoved(int axis, int value, InputState& state);
  void HoldDirection(int direction, InputState& state);
  void RepeatHeldDirection(InputState& state);
  void OpenController(int deviceIndex);
  void CloseController(int32_t instanceId);
  std::map<int32_t, _SDL_GameController*> controllers_;  // by joystick instance id
  // Which directions are held on the pad (bit per direction: the D-pad and the stick).
  unsigned padHeld_ = 0, stickHeld_ = 0;
  int repeatDirection_ = -1;
  uint64_t nextRepeatMs_ = 0;
  int64_t finger_ = -1;  // the touch that drives the pointer; other fingers are ignored
  bool releasePending_ = false;
  float pendingX_ = 0, pendingY_ = 0;
};
