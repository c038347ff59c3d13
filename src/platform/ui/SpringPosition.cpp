/*
 * Moves an object toward a target in local or world space, taking a fraction of the remaining
 * distance each frame. Begin aims and enables the component, Update steps it until it arrives, and
 * SpringFactor turns strength and frame time into the fraction.
 */
#include "platform/ui/SpringPosition.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

// Strength 8 at 1/60 second gives about 0.125. Two half steps leave the same remainder as one
// whole step, so the motion doesn't depend on frame rate, and for positive inputs it never
// overshoots.
float SpringFactor(float strength, float dt) { return 1 - std::exp(-strength * dt); }

SpringPosition* SpringPosition::Begin(GameObject* go, Vector3 target, float strength) {
  if (!go) {
    Log::Warning("SpringPosition::Begin called without an object");
    return nullptr;
  }
  auto* s = go->GetComponent<SpringPosition>();
  if (!s) s = go->AddComponent<SpringPosition>();
  s->target = target;
  s->strength = strength;
  s->SetEnabled(true);
  return s;
}

void SpringPosition::Update() {
  GameObject* o = gameObject();
  if (!o) return;
  RequestNextFrame();
  float dt = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  // The target is read in the same space as this position, so worldSpace has to match how the
  // target was given.
  Vector3 now = worldSpace ? o->WorldPosition() : o->localPosition;
  Vector3 next = now + (target - now) * SpringFactor(strength, dt);
  bool arrived = (target - next).Length() < kSpringSnapDistance;
  if (arrived) next = target;
  if (worldSpace)
    o->SetWorldPosition(next);
  else
    o->localPosition = next;
  o->OwnerScene().PlacesChanged();
  if (arrived) {
    // Switched off before the callbacks, so one that starts the spring again isn't undone here.
    SetEnabled(false);
    for (const Binding& b : std::vector<Binding>(onFinished)) b.Invoke();
  }
}

void SpringPosition::VisitHandles(HandleVisitor& visit) { visit(onFinished); }
