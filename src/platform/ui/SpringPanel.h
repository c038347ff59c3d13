#pragma once
// A spring for a scroll view's panel object: moves the panel's local position toward a target
// and shifts its clip window the other way, so the content scrolls under a fixed window.
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class SpringPanel : public Component {
  DECLARE_COMPONENT(SpringPanel)
 public:
  /// Local position the panel object moves to.
  Vector3 target;
  float strength = 8;
  bool ignoreTimeScale = false;
  std::vector<Binding> onFinished;

  /// Adds (or reuses) the spring on the panel object, aims it and switches it on.
  static SpringPanel* Begin(GameObject* panelObject, Vector3 target, float strength);
  void Update() override;
};
