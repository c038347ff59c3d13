#pragma once
// The material copies the two render-queue components make and give back.
#include <memory>

#include "platform/ui/Material.h"

class Renderer;

namespace RenderQueueMaterial {
/// A new material with the settings of `source`; a default one when there is none.
std::shared_ptr<Material> CopyOf(const std::shared_ptr<Material>& source);
/// Destroys `copy`: the renderer stops drawing with it and falls back to its shared material.
void Release(Renderer* renderer, std::shared_ptr<Material>& copy);
}  // namespace RenderQueueMaterial
