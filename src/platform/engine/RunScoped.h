#pragma once
// Class-wide state that belongs to one scene's run: read in a later run (a new game, the next
// test) it starts again from its default, so nothing stale reaches into a new scene.
#include <cstdint>
#include <utility>

#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"

template <class T>
class RunScoped {
 public:
  /// The value for the current run.
  T& Value() {
    Scene* scene = Scene::Current();
    uint64_t run = scene ? scene->RunId() : 0;
    if (run != runId_) {
      runId_ = run;
      value_ = T{};
    }
    return value_;
  }

 private:
  uint64_t runId_ = 0;
  T value_{};
};

// The one instance of a component class for the current run: the recorded one while it
// lives, else the first active one in the scene, which is then recorded.
template <class T>
class RecordedInstance {
 public:
  T* Get() {
    if (T* recorded = ref_.Value().Get()) return recorded;
    Scene* scene = Scene::Current();
    T* found = scene ? scene->FindObjectOfType<T>() : nullptr;
    Set(found);
    return found;
  }
  void Set(T* instance) { ref_.Value() = Ref<T>(instance); }

 private:
  RunScoped<Ref<T>> ref_;
};
