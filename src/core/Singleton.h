#pragma once
// Gives a component class exactly one reachable instance: the one in the scene, or a new
// object made on first use. Its class-wide state is RunScoped: a new scene (a new run, or
// the next test) starts afresh.
#include <mutex>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/RunScoped.h"
#include "platform/engine/Scene.h"

template <class T>
class Singleton : public Component {
 public:
  static T* Instance() {
    if (applicationIsQuitting.Value()) {
      Log::Warning(std::string("[Singleton] Instance '") + T::StaticTypeName() +
                   "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(Lock());
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    Ref<T>& instance = _instance.Value();
    if (!instance.Get()) {
      std::vector<T*> found = scene->FindObjectsOfType<T>();
      instance = found.empty() ? Ref<T>() : Ref<T>(found.front());
      if (found.size() >= 2) {
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopenning the scene might fix it.");
        return instance.Get();
      }
      if (!instance.Get()) {
        GameObject* object = scene->CreateObject(std::string("(singleton) ") + T::StaticTypeName());
        // Recorded before its creation step runs, so a T that asks for Instance() there gets itself.
        object->SetActive(false);
        T* created = object->AddComponent<T>();
        instance = Ref<T>(created);
        scene->DontDestroyOnLoad(object);
        object->SetActive(true);
        Log::Info(std::string("[Singleton] An instance of ") + T::StaticTypeName() +
                  " is needed in the scene, so '" + object->name +
                  "' was created and is kept across scene loads.");
      } else {
        Log::Info("[Singleton] Using instance already created: " + instance.Get()->gameObject()->name);
      }
    }
    return instance.Get();
  }

  static bool ApplicationIsQuitting() { return applicationIsQuitting.Value(); }

  void OnDestroy() override { MarkQuitting(); }

 protected:
  static void MarkQuitting() { applicationIsQuitting.Value() = true; }

 private:
  // Recursive: a creation step may itself ask for the instance.
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex _lock;
    return _lock;
  }
  static inline RunScoped<Ref<T>> _instance;
  static inline RunScoped<bool> applicationIsQuitting;
};
