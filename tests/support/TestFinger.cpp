/*
 * Turns presses, moves and lifts into one-frame inputs for a scene. Each gesture updates state_
 * and ends in Frame, which copies state_ to the scene and runs a frame. The calls that take a name
 * or an object look up a point first and then use the point-based ones.
 */
#include "support/TestFinger.h"

#include <gtest/gtest.h>

#include "app/AutomationTargets.h"
#include "platform/engine/Scene.h"

TestFinger::TestFinger(std::function<Scene&()> scene, std::function<void()> frame)
    : scene_(std::move(scene)), frame_(std::move(frame)) {}

void TestFinger::Place(Vector2 at) {
  state_.pointerPosition = at;
  state_.pointerPixel = AutomationTargets::PixelOf(at);
}

// The scene keeps the resting finger between frames, so frames the test runs itself see it
// still held; a press or lift lasts one frame, as the window's input reports it.
void TestFinger::Frame() {
  Scene& scene = scene_();
  scene.input = state_;
  if (frame_)
    frame_();
  else
    scene.Tick(1.0 / 60.0);
  state_.pointerDown = state_.pointerUp = false;
  // scene_ is asked again after the frame, since frame_ may have replaced the scene; the held
  // finger must reach the new one.
  scene_().input = state_;
}

void TestFinger::PressAt(Vector2 at) {
  Place(at);
  state_.pointerDown = state_.pointerHeld = true;
  Frame();
}

// The starting point isn't repeated: 3 frames from 0 to 300 visit 100, 200 and 300. With frames at
// 0 nothing moves or runs.
void TestFinger::MoveTo(Vector2 to, int frames) {
  Vector2 from = state_.pointerPosition;
  for (int i = 1; i <= frames; ++i) {
    float t = float(i) / float(frames);
    Place({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Frame();
  }
}

void TestFinger::ReleaseAt(Vector2 at) {
  Place(at);
  Release();
}

// pointerUp copies pointerHeld before that is cleared, so lifting a finger that isn't down reports
// no lift, though a frame still runs.
void TestFinger::Release() {
  state_.pointerUp = state_.pointerHeld;
  state_.pointerHeld = false;
  Frame();
}

void TestFinger::TapAt(Vector2 at) {
  PressAt(at);
  Release();
}

void TestFinger::Drag(Vector2 from, Vector2 to, int frames) {
  PressAt(from);
  MoveTo(to, frames);
  Release();
}

// An empty result has already failed the test, so callers just skip the gesture.
std::optional<Vector2> TestFinger::Target(const std::string& nameOrPath) {
  std::string why;
  auto at = AutomationTargets::TapPoint(scene_(), nameOrPath, why);
  if (!at) ADD_FAILURE() << why;
  return at;
}

Vector2 TestFinger::PointOf(const std::string& nameOrPath) { return Target(nameOrPath).value_or(Vector2{}); }

bool TestFinger::Press(const std::string& nameOrPath) {
  auto at = Target(nameOrPath);
  if (at) PressAt(*at);
  return at.has_value();
}

bool TestFinger::MoveOnto(const std::string& nameOrPath, int frames) {
  auto at = Target(nameOrPath);
  if (at) MoveTo(*at, frames);
  return at.has_value();
}

bool TestFinger::Release(const std::string& nameOrPath) {
  auto at = Target(nameOrPath);
  if (at) ReleaseAt(*at);
  return at.has_value();
}

bool TestFinger::Tap(const std::string& nameOrPath) {
  auto at = Target(nameOrPath);
  if (at) TapAt(*at);
  return at.has_value();
}

bool TestFinger::Tap(const GameObject& object) {
  auto at = AutomationTargets::TapPoint(object);
  if (!at) {
    ADD_FAILURE() << "\"" << AutomationTargets::PathOf(object) << "\" has no widget or collider to tap";
    return false;
  }
  TapAt(*at);
  return true;
}

bool TestFinger::Tap(const GameObject& root, const std::string& path) {
  return Tap(AutomationTargets::PathOf(root) + "/" + path);
}
