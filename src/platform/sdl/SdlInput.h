#pragma once
// Turns SDL events into the engine's one pointer, the back key and the quit request.
#include <cstdint>

#include "platform/engine/Input.h"

union SDL_Event;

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

 private:
  void MoveTo(float pixelX, float pixelY, InputState& state) const;
  void Press(float pixelX, float pixelY, InputState& state);
  void Release(float pixelX, float pixelY, InputState& state);
  int pixelWidth_ = 1280, pixelHeight_ = 720;
  int pointWidth_ = 1280, pointHeight_ = 720;
  int64_t finger_ = -1;  // the touch that drives the pointer; other fingers are ignored
  bool releasePending_ = false;
  float pendingX_ = 0, pendingY_ = 0;
};
