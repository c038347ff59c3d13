#pragma once
// A tool the player holds and moves with a finger (something else moves it while held); let
// go, it glides back to its start position, closing 8 % of the way each frame, and rights
// itself.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/PointerReceiver.h"

class ToolController : public Component, public PointerReceiver {
  DECLARE_COMPONENT(ToolController)
 public:
  static constexpr float kGlidePerFrame = 0.08f;

  Vector3 initialPosition;
  Quaternion initialRotation;
  Vector3 startPos;  // where the tool returns to; taken from initialPosition after a delay
  bool isPress = true;
  bool initial_pos_flag = false;

  void Start() override;
  void Update() override;
  void OnPress(bool isPressed) override;

  /// Takes the tool's place now as its home, effective 2 seconds later.
  void SeeToolInitialPosition();
  void SetStartPosition();

 private:
  void Capture(double delaySeconds);
};
