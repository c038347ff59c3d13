/*
 * Gives access to the current scene's input and converts the process-wide drawable size from
 * pixels to virtual units.
 */
#include "platform/engine/Input.h"

#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"

namespace {
const InputState noInput;
// Set by the platform from its drawable; 1280 × 720 until one opens.
struct ScreenSize {
  int width = 1280;
  int height = 720;
};
ScreenSize& Size() { return ProcessState::Get<ScreenSize>(); }
}  // namespace

// Without a current scene this returns a constant idle state, so callers need no null check.
const InputState& Input::State() {
  Scene* s = Scene::Current();
  return s ? s->input : noInput;
}

int Screen::Width() { return Size().width; }
int Screen::Height() { return Size().height; }
void Screen::SetSize(int w, int h) {
  if (w > 0 && h > 0) Size() = {w, h};
}
Vector2 Screen::VirtualSizeFor(int widthPixels, int heightPixels) {
  if (widthPixels <= 0 || heightPixels <= 0) return {kMinStageWidth, kVirtualHeight};
  const float aspect = float(widthPixels) / float(heightPixels);
  // At 1280 × 720 the width is 1280 and the height stays 720. At 600 × 800 it would be 540, so the
  // result is 900 × 1200.
  if (kVirtualHeight * aspect >= kMinStageWidth) return {kVirtualHeight * aspect, kVirtualHeight};
  return {kMinStageWidth, kMinStageWidth / aspect};
}
float Screen::VirtualWidth() { return VirtualSizeFor(Width(), Height()).x; }
float Screen::VirtualHeight() { return VirtualSizeFor(Width(), Height()).y; }
