#include "platform/engine/DelayedCall.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

void DelayedCall::ScheduleRaw(Component* owner, std::function<void(Component*)> call, double seconds) {
  if (Scene* s = Scene::Current()) s->ScheduleCall(owner, std::move(call), seconds);
}

int DelayedCall::Pending(const Component* component) {
  Scene* s = Scene::Current();
  return s ? s->PendingCalls(component) : 0;
}
