#pragma once
// A scene-wide system hooked into fixed points of the frame (UI input, tweens, drawing).
class Scene;

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  /// Before the every-frame steps: pointer dispatch to colliders and buttons.
  virtual void OnInput(Scene&) {}
  /// After LateUpdate steps.
  virtual void OnLateUpdate(Scene&) {}
  /// Draws the frame; end-of-frame routines see what this drew.
  virtual void OnDraw(Scene&) {}
  /// After end-of-frame routines and the destruction flush.
  virtual void OnPresent(Scene&) {}
};
