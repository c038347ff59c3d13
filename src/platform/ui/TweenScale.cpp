/*
 * Blends the local scale between two values, with Begin starting from the scale the object has
 * now.
 */
#include "platform/ui/TweenScale.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void TweenScale::OnUpdate(float e, bool) {
  // The fraction is not clamped here: 1.1 between scales 1 and 2 gives 2.1.
  if (GameObject* o = gameObject()) o->localScale = from + (to - from) * e;
}

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 to) {
  if (!go) {
    Log::Warning("TweenScale::Begin called without an object");
    return nullptr;
  }
  auto* t = go->GetComponent<TweenScale>();
  if (!t) t = go->AddComponent<TweenScale>();
  t->from = go->localScale;
  t->to = to;
  t->Restart(duration);
  return t;
}

void TweenScale::VisitHandles(HandleVisitor& visit) { UITweener::VisitHandles(visit); }
