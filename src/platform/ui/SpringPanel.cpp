/*
 * Eases a panel object's local position toward a target, a share of the remaining distance each
 * frame, until it snaps and switches itself off. Begin finds or adds the component and enables it;
 * Update does the moving with the factor and snap distance shared with SpringPosition.
 */
#include "platform/ui/SpringPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/UIPanel.h"

SpringPanel* SpringPanel::Begin(GameObject* panelObject, Vector3 target, float strength) {
  if (!panelObject) {
    Log::Warning("SpringPanel::Begin called without a panel object");
    return nullptr;
  }
  auto* s = panelObject->GetComponent<SpringPanel>();
  if (!s) s = panelObject->AddComponent<SpringPanel>();
  // A reused spring is only aimed anew: bindings already in onFinished stay and run on the next
  // arrival.
  s->target = target;
  s->strength = strength;
  s->SetEnabled(true);
  return s;
}

void SpringPanel::Update() {
  GameObject* o = gameObject();
  if (!o) return;
  RequestNextFrame();
  float dt = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  Vector3 now = o->localPosition;
  Vector3 next = now + (target - now) * SpringFactor(strength, dt);
  bool arrived = (target - next).Length() < kSpringSnapDistance;
  if (arrived) next = target;
  // With a UIPanel the move goes through the panel, so its clip window can be shifted along with
  // the content.
  if (auto* panel = o->GetComponent<UIPanel>())
    panel->MoveContentTo(next);
  else
    o->localPosition = next;
  o->OwnerScene().PlacesChanged();
  if (arrived) {
    SetEnabled(false);
    // Runs over a copy, so a callback may change onFinished. The spring is already off, so a
    // callback that calls Begin leaves it on.
    for (const Binding& b : std::vector<Binding>(onFinished)) b.Invoke();
  }
}

void SpringPanel::VisitHandles(HandleVisitor& visit) { visit(onFinished); }
