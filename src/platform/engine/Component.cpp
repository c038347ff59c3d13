/*
 * Holds the parts of a component that need its object or scene. Requests for routines and frames
 * pass through the owning object to its scene, and without an object they are not forwarded. A
 * handle is a scene id, slot index and generation, so looking one up can give null where a raw
 * pointer would dangle.
 */
#include "platform/engine/Component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

void ComponentSlotOf(const Component* component, uint32_t& scene, uint32_t& index, uint32_t& generation) {
  scene = component->slotScene_;
  index = component->slotIndex_;
  generation = component->slotGeneration_;
}

Component* ResolveComponentHandle(uint32_t scene, uint32_t index, uint32_t generation) {
  Scene* owner = Scene::WithHandleId(scene);
  return owner ? owner->ResolveComponent(index, generation) : nullptr;
}

uint32_t Component::NumberOfClass(const Component& component) {
  static std::mutex guard;
  static std::unordered_map<std::type_index, uint32_t> numbers;
  std::lock_guard lock(guard);
  // Numbers start at 1 because 0 in exactClass_ means not asked yet. A class already in the map
  // keeps its number.
  auto [it, added] = numbers.try_emplace(std::type_index(typeid(component)), static_cast<uint32_t>(numbers.size() + 1));
  return it->second;
}

bool Component::IsActiveAndEnabled() const {
  GameObject* o = gameObject();
  return enabled_ && o && o->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GameObject* o = gameObject();
  if (o) o->OwnerScene().TreeChanged();
  // enabled_ is already stored, so a component that is not awake yet just remembers the setting,
  // and GameObject::Attach reads it after Awake.
  if (!o || !o->ActiveInHierarchy() || !awoken_) return;
  if (enabled && !enabledCalled_) {
    // Set before the hook runs, so an OnEnable that disables its own component still gets the
    // matching OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

void Component::StartRoutine(Routine routine) {
  GameObject* o = gameObject();
  if (!o || !o->ActiveInHierarchy()) {
    Log::Warning(std::string("Routine not started: the object of ") + TypeName() + " is inactive");
    return;
  }
  o->OwnerScene().StartRoutine(this, std::move(routine));
}

void Component::WakeWithin(double seconds) const {
  if (GameObject* o = gameObject()) o->OwnerScene().RequestWakeWithin(seconds);
}

void Component::RequestNextFrame(double within) const {
  GameObject* o = gameObject();
  if (!o) return;
  if (within > 0)
    o->OwnerScene().RequestFrameWithin(within);
  else
    o->OwnerScene().RequestFrame();
}
