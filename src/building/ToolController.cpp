/*
 * Capture notes the object's place and rotation at once but moves the return point only when the
 * delayed SetStartPosition runs. Update glides toward that point while the tool is not pressed;
 * isPress begins as true, so nothing moves before the first release.
 */
#include "building/ToolController.h"

#include "platform/engine/DelayedCall.h"
#include "platform/engine/GameObject.h"

void ToolController::Capture(double delaySeconds) {
  GameObject* o = gameObject();
  initialPosition = o->localPosition;
  initialRotation = o->localRotation;
  // Until the delay ends, a released tool still glides to the old startPos, though initialRotation
  // is already the new one.
  DelayedCall::Schedule(this, &ToolController::SetStartPosition, delaySeconds);
}

void ToolController::Start() {
  if (initial_pos_flag) Capture(1);
}

void ToolController::SeeToolInitialPosition() { Capture(2); }

// Reads initialPosition when the call fires, so a Capture made in the meantime decides the result.
void ToolController::SetStartPosition() { startPos = initialPosition; }

void ToolController::OnPress(bool isPressed) { isPress = isPressed; }

void ToolController::Update() {
  if (isPress) return;
  GameObject* o = gameObject();
  // With startPos.x at 0 and x at 100, successive frames give 92, then 84.64. z is kept as it is.
  Vector3 p = o->localPosition;
  // Per frame, not per second: the glide is a share of what is left.
  o->localPosition = Vector3{p.x + (startPos.x - p.x) * kGlidePerFrame, p.y + (startPos.y - p.y) * kGlidePerFrame, p.z};
  o->localRotation = initialRotation;
}

void ToolController::VisitHandles(HandleVisitor&) {}
