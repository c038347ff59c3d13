#pragma once
// Puts the widgets (and particle emitter) of its object into a material's render queue.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/Material.h"

class Renderer : public Component {
  DECLARE_COMPONENT(Renderer)
 public:
  std::shared_ptr<Material> sharedMaterial;
  /// A private material of this renderer; wins over sharedMaterial when set.
  std::shared_ptr<Material> material;

  /// `material` if set, else `sharedMaterial` (may be null).
  std::shared_ptr<Material> GetMaterial() const { return material ? material : sharedMaterial; }
  void SetMaterial(std::shared_ptr<Material> m) { material = std::move(m); }
  /// The queue this renderer draws in; the default queue without any material.
  int RenderQueue() const;
  /// The queue of the renderer on `object`, or the default queue.
  static int QueueOf(const GameObject* object);
};
