/*
 * Start does the whole job: it finds the renderer, copies its shared material, sets the queue on
 * the copy and assigns it. There is no Update, so a later change to renderQueue does not reach the
 * copy.
 */
#include "building/SetRenderQueueParticles.h"

#include "building/RenderQueueMaterial.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Renderer.h"

// mMat stays empty until the new component's own Start runs.
SetRenderQueueParticles::SetRenderQueueParticles(const SetRenderQueueParticles& other)
    : Component(other), renderQueue(other.renderQueue), ren(other.ren) {}

void SetRenderQueueParticles::Start() {
  ren = Ref<Renderer>(gameObject()->GetComponent<Renderer>());
  Renderer* renderer = ren.Get();
  if (!renderer) return;
  mMat = RenderQueueMaterial::CopyOf(renderer->sharedMaterial);
  mMat->renderQueue = renderQueue;
  renderer->SetMaterial(mMat);
}

void SetRenderQueueParticles::OnDestroy() { RenderQueueMaterial::Release(ren.Get(), mMat); }

void SetRenderQueueParticles::VisitHandles(HandleVisitor& visit) { visit(ren); }
