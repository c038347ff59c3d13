#pragma once
// Keeps its object's renderer drawing with a private copy of its material in `renderQueue`,
// every frame, whatever material something else gives the renderer. At most one copy lives
// per component.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Material.h"

class Renderer;

class SetRenderQueue : public Component {
  DECLARE_COMPONENT(SetRenderQueue)
 public:
  int32_t renderQueue = 0;
  std::shared_ptr<Material> mMat;  // owned: never shared with a copy of this component
  Ref<Renderer> ren;

  SetRenderQueue() = default;
  SetRenderQueue(const SetRenderQueue& other);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};
