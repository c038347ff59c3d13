#pragma once
// Gives its object's renderer (a particle emitter's included) a private copy of its material
// in `renderQueue`, once at start.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Material.h"

class Renderer;

class SetRenderQueueParticles : public Component {
  DECLARE_COMPONENT(SetRenderQueueParticles)
 public:
  int32_t renderQueue = 0;
  std::shared_ptr<Material> mMat;  // owned: never shared with a copy of this component
  Ref<Renderer> ren;

  SetRenderQueueParticles() = default;
  SetRenderQueueParticles(const SetRenderQueueParticles& other);

  void Start() override;
  void OnDestroy() override;
};
