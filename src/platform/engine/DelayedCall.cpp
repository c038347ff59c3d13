#include "platform/engine/DelayedCall.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace {
// A call lives in its component's scene; one not on an object yet goes to the current one.
Scene* SceneOf(const Component* component) {
  if (!component) return nullptr;
  if (GameObject* object = component->gameObject()) return &object->OwnerScene();
  return Scene::Current();
}
}  // namespace

void DelayedCall::ScheduleRaw(Component* owner, std::function<void(Component*)> call, double seconds) {
  if (Scene* s = SceneOf(owner)) s->ScheduleCall(owner, std::move(call), seconds);
}

int DelayedCall::Pending(const Component* component) {
  Scene* s = SceneOf(component);
  return s ? s->PendingCalls(component) : 0;
}
