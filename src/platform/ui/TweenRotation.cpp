/*
 * Interpolates the z angle alone and rebuilds the local rotation from it, dropping any tilt about
 * x or y.
 */
#include "platform/ui/TweenRotation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void TweenRotation::OnUpdate(float e, bool) {
  // Plain interpolation, not the shortest way round: from 350 to 10 passes through 180 at the
  // halfway point.
  if (GameObject* o = gameObject()) o->localRotation = Quaternion::FromEulerZ(from.z + (to.z - from.z) * e);
}

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Vector3 to) {
  if (!go) {
    Log::Warning("TweenRotation::Begin called without an object");
    return nullptr;
  }
  auto* t = go->GetComponent<TweenRotation>();
  if (!t) t = go->AddComponent<TweenRotation>();
  t->from = {0, 0, go->LocalRotationZ()};
  t->to = to;
  t->Restart(duration);
  return t;
}

void TweenRotation::VisitHandles(HandleVisitor& visit) { UITweener::VisitHandles(visit); }
