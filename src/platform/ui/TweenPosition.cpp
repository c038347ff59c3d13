/*
 * Sets an object's local position from the eased value handed in by UITweener. Begin reuses or
 * adds the tween, aims it and restarts it.
 */
#include "platform/ui/TweenPosition.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

void TweenPosition::OnUpdate(float e, bool) {
  GameObject* o = gameObject();
  if (!o) return;
  // An eased value above 1 would carry the object past its end, since nothing is clamped here.
  o->localPosition = from + (to - from) * e;
  o->OwnerScene().PlacesChanged();  // a sliding button is a resting place that moves
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 to) {
  if (!go) {
    Log::Warning("TweenPosition::Begin called without an object");
    return nullptr;
  }
  auto* t = go->GetComponent<TweenPosition>();
  if (!t) t = go->AddComponent<TweenPosition>();
  // Starting from the present position lets a tween reused in mid-slide turn toward its new end
  // without a jump.
  t->from = go->localPosition;
  t->to = to;
  t->Restart(duration);
  return t;
}

void TweenPosition::VisitHandles(HandleVisitor& visit) { UITweener::VisitHandles(visit); }
