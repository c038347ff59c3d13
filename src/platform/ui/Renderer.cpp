/*
 * Works out a render queue, falling back to the default when the object, its renderer or the
 * material is missing.
 */
#include "platform/ui/Renderer.h"

#include "platform/engine/GameObject.h"

int Renderer::RenderQueue() const {
  auto m = GetMaterial();
  return m ? m->renderQueue : Material::kDefaultQueue;
}

int Renderer::QueueOf(const GameObject* object) {
  const Renderer* r = object ? object->GetComponent<Renderer>() : nullptr;
  return r ? r->RenderQueue() : Material::kDefaultQueue;
}

void Renderer::VisitHandles(HandleVisitor&) {}
