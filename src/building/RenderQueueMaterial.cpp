/*
 * Gives a component its own copy of a material and later drops it, clearing it from the renderer
 * only while the renderer still holds that same copy.
 */
#include "building/RenderQueueMaterial.h"

#include "platform/ui/Renderer.h"

namespace RenderQueueMaterial {
std::shared_ptr<Material> CopyOf(const std::shared_ptr<Material>& source) {
  return source ? source->Copy() : std::make_shared<Material>();
}

void Release(Renderer* renderer, std::shared_ptr<Material>& copy) {
  if (!copy) return;
  if (renderer && renderer->material == copy) renderer->SetMaterial(nullptr);
  copy.reset();
}
}  // namespace RenderQueueMaterial
