#include "platform/engine/Input.h"

#include "platform/engine/Scene.h"

namespace {
InputState noInput;
int screenWidth = 1280;
int screenHeight = 720;
}  // namespace

const InputState& Input::State() {
  Scene* s = Scene::Current();
  return s ? s->input : noInput;
}

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }
void Screen::SetSize(int w, int h) {
  if (w > 0 && h > 0) {
    screenWidth = w;
    screenHeight = h;
  }
}
Vector2 Screen::VirtualSizeFor(int widthPixels, int heightPixels) {
  if (widthPixels <= 0 || heightPixels <= 0) return {kMinStageWidth, kVirtualHeight};
  const float aspect = float(widthPixels) / float(heightPixels);
  if (kVirtualHeight * aspect >= kMinStageWidth) return {kVirtualHeight * aspect, kVirtualHeight};
  return {kMinStageWidth, kMinStageWidth / aspect};
}
float Screen::VirtualWidth() { return VirtualSizeFor(screenWidth, screenHeight).x; }
float Screen::VirtualHeight() { return VirtualSizeFor(screenWidth, screenHeight).y; }
