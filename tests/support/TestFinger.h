#pragma once
// One finger on the screen for tests: it presses, drags and releases at a point, on an object,
// or on an object named by name or path, found as the automation script's `tap NAME` finds it.
// Like a real finger it stays down between a press and its release, whatever frames the test
// runs meanwhile.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

class GameObject;
class Scene;

class TestFinger {
 public:
  /// `scene` gives the scene touched, asked for at every frame (a fixture may build a new one);
  /// `frame` runs one frame once the input is set (by default a tick of 1/60 s).
  explicit TestFinger(std::function<Scene&()> scene, std::function<void()> frame = {});

  // At a point of the screen, in virtual units.
  void PressAt(Vector2 at);
  /// Moves the held finger to `to` in `frames` even steps, one frame each.
  void MoveTo(Vector2 to, int frames = 1);
  /// Moves to `at` and lifts the finger in the same frame.
  void ReleaseAt(Vector2 at);
  /// Lifts the finger where it is.
  void Release();
  void TapAt(Vector2 at);
  /// Presses at `from`, moves to `to` in `frames` steps and lifts there, as the script's drag.
  void Drag(Vector2 from, Vector2 to, int frames = 10);

  // On an object, or on the one a name or path finds: the middle of its collider, else of its
  // widget. What cannot be found or tapped fails the test with the script's reason, and the
  // finger does nothing.
  bool Press(const std::string& nameOrPath);
  bool MoveOnto(const std::string& nameOrPath, int frames = 1);
  bool Release(const std::string& nameOrPath);
  bool Tap(const std::string& nameOrPath);
  bool Tap(const GameObject& object);
  /// A tap on what `path` finds below `root` (a screen's copy, say), as `tap ROOTPATH/path`.
  bool Tap(const GameObject& root, const std::string& path);
  /// Where the finger would touch the named object (the origin, after failing the test, when
  /// nothing is there to touch).
  Vector2 PointOf(const std::string& nameOrPath);

  Vector2 Position() const { return state_.pointerPosition; }
  bool IsDown() const { return state_.pointerHeld; }

 private:
  std::optional<Vector2> Target(const std::string& nameOrPath);
  void Place(Vector2 at);
  void Frame();

  std::function<Scene&()> scene_;
  std::function<void()> frame_;
  InputState state_;
};
