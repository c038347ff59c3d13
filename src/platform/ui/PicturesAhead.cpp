#include "platform/ui/PicturesAhead.h"

#include <functional>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/FrameSignature.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace {
// Every object under `root` (itself included) that would be drawn were `root` on.
void ForEachShown(GameObject* root, const std::function<void(GameObject*)>& visit) {
  visit(root);
  for (const ObjectRef& child : root->Children())
    if (GameObject* c = child.Get(); c && c->ActiveSelf()) ForEachShown(c, visit);
}
}  // namespace

void PicturesAhead::Awake() {
  // On the switch-on, before the screen's first draw, so every copy is made kept.
  for (const ObjectRef& ref : parts)
    if (GameObject* part = ref.Get())
      ForEachShown(part, [](GameObject* o) {
        for (UITexture* t : o->GetComponents<UITexture>()) t->Raster().KeepBackendCopies();
        for (UISprite* s : o->GetComponents<UISprite>()) s->Raster().KeepBackendCopies();
      });
}

void PicturesAhead::Update() {
  // The screen's first frame makes its own pictures; the rest wait for the frames after it.
  if (std::exchange(firstFrame_, false)) {
    if (!Done()) RequestNextFrame();
    return;
  }
  // The screen's own pictures first: while they are made its hidden parts wait.
  if (auto* draw = gameObject()->OwnerScene().GetSystem<UIDrawSystem>(); draw && draw->HoldsForPictures()) {
    if (!Done()) RequestNextFrame();
    return;
  }
  while (!Done()) {
    GameObject* part = parts[next_++].Get();
    if (!part || part->ActiveInHierarchy()) continue;
    Make(part);
    break;
  }
  if (!Done()) RequestNextFrame();
}

void PicturesAhead::OnScreenChanged() {
  next_ = 0;
  RequestNextFrame();
}

// Drawn into a signature, which draws nothing but lists the pictures still to be made.
void PicturesAhead::Make(GameObject* part) {
  FrameSignature sizes;
  sizes.Begin(Screen::Width(), Screen::Height());
  ForEachShown(part, [&](GameObject* o) {
    for (UITexture* t : o->GetComponents<UITexture>())
      if (t->Enabled()) t->Draw(sizes, 1);
    for (UISprite* s : o->GetComponents<UISprite>())
      if (s->Enabled()) s->Draw(sizes, 1);
  });
  if (auto* draw = gameObject()->OwnerScene().GetSystem<UIDrawSystem>())
    draw->MakeAhead(sizes.Undecoded());
  else
    Texture::DecodeTogether(sizes.Undecoded());
}

void PicturesAhead::VisitHandles(HandleVisitor& visit) { visit(parts); }
