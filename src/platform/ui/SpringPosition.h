#pragma once
// Eases an object toward a target position, closing 1 - exp(-strength·dt) of the distance each
// frame; within 0.01 unit it snaps, switches itself off and calls onFinished.
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class SpringPosition : public Component {
  DECLARE_COMPONENT(SpringPosition)
 public:
  Vector3 target;
  float strength = 8;
  /// Target is a world position rather than a local one.
  bool worldSpace = false;
  bool ignoreTimeScale = false;
  std::vector<Binding> onFinished;

  /// Adds (or reuses) the spring on `go`, aims it at `target` and switches it on.
  static SpringPosition* Begin(GameObject* go, Vector3 target, float strength);
  void Update() override;
};

/// The part of the remaining distance a spring of `strength` closes in `dt` seconds.
float SpringFactor(float strength, float dt);
/// Within this distance a spring snaps to its target.
constexpr float kSpringSnapDistance = 0.01f;
