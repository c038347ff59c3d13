#include "building/BurgurHandOver.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

GameObject* BurgurHandOver::Holder(const Scene& scene) {
  // FindByName skips inactive objects and the holder is never active: look at the roots.
  for (const ObjectRef& root : scene.Roots())
    if (GameObject* o = root.Get(); o && o->name == kHolderName && !o->IsPendingDestroy()) return o;
  return nullptr;
}

GameObject* BurgurHandOver::Keep(GameObject* burger) {
  if (!burger) {
    Log::Warning("BurgurHandOver: no burger to hand over");
    return burger;
  }
  Scene& scene = burger->OwnerScene();
  GameObject* holder = Holder(scene);
  if (!holder) {
    holder = scene.CreateObject(kHolderName);
    // Inactive, so the burger neither draws nor takes taps while it waits.
    holder->SetActive(false);
    scene.DontDestroyOnLoad(holder);
  }
  std::vector<ObjectRef> earlier = holder->Children();
  for (const ObjectRef& ref : earlier)
    if (GameObject* old = ref.Get(); old && old != burger) scene.Destroy(old);
  Vector3 position = burger->localPosition;
  burger->SetParent(holder);
  burger->localPosition = position;
  return burger;
}
