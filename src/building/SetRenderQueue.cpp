/*
 * Start finds the renderer; each Update compares the renderer's material with the held copy and
 * copies again only when they differ. The queue number is written on each pass, so a changed
 * renderQueue takes effect at the next Update. OnDestroy gives the copy back.
 */
#include "building/SetRenderQueue.h"

#include "building/RenderQueueMaterial.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Renderer.h"

// mMat stays empty here, so the new component makes its own copy and never releases this one's.
SetRenderQueue::SetRenderQueue(const SetRenderQueue& other)
    : Component(other), renderQueue(other.renderQueue), ren(other.ren) {}

void SetRenderQueue::Start() { ren = Ref<Renderer>(gameObject()->GetComponent<Renderer>()); }

void SetRenderQueue::Update() {
  Renderer* renderer = ren.Get();
  if (!renderer) return;
  if (renderer->GetMaterial() != mMat) {
    // Replacing the pointer releases the previous copy: one copy at a time.
    mMat = RenderQueueMaterial::CopyOf(renderer->GetMaterial());
  }
  mMat->renderQueue = renderQueue;
  renderer->SetMaterial(mMat);
}

void SetRenderQueue::OnDestroy() { RenderQueueMaterial::Release(ren.Get(), mMat); }

void SetRenderQueue::VisitHandles(HandleVisitor& visit) { visit(ren); }
