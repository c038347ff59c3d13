#include "platform/ui/UIInputSystem.h"

#include <vector>

#include "platform/engine/Scene.h"
#include "platform/ui/BackKeyReceiver.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/PointerReceiver.h"
#include "platform/ui/UIScrollView.h"

namespace {
// Receivers are gathered before any is called, so a handler adding components changes nothing.
std::vector<PointerReceiver*> ReceiversOn(GameObject* o) {
  std::vector<PointerReceiver*> out;
  if (!o) return out;
  for (Component* c : o->GetComponents<Component>())
    if (c->Enabled())
      if (auto* r = ComponentAs<PointerReceiver>(c)) out.push_back(r);
  return out;
}
}  // namespace

BoxCollider* UIInputSystem::HitCollider(Vector2 p) const {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  order_.Collect(*scene);
  BoxCollider* best = nullptr;
  UIOrderKey bestKey;
  for (const auto& info : order_.Objects()) {
    // Objects come in tree order, not drawing order, so the keys decide which is on top. An object
    // below the best hit so far is skipped before its colliders are tested.
    if (best && info.key < bestKey) continue;
    for (BoxCollider* c : info.object->GetComponents<BoxCollider>()) {
      if (!c->Enabled() || !c->ContainsWorld(p) || !order_.InsideClips(info.clip, p.x, p.y)) continue;
      best = c;
      bestKey = info.key;
      // Colliders on one object share its key, so the first that contains the point settles it.
      break;
    }
  }
  return best;
}

GameObject* UIInputSystem::HitTest(Vector2 p) const {
  BoxCollider* c = HitCollider(p);
  return c ? c->gameObject() : nullptr;
}

// The latest in the tree is offered the key first: it is the one laid over the others.
bool UIInputSystem::OfferBackKey(Scene& scene) {
  std::vector<Ref<Component>> receivers;
  scene.Walk([&](GameObject* o) {
    if (!o->ActiveInHierarchy() || o->IsPendingDestroy()) return;
    for (Component* c : o->GetComponents<Component>())
      if (c->Enabled() && ComponentAs<BackKeyReceiver>(c)) receivers.emplace_back(c);
  });
  for (auto it = receivers.rbegin(); it != receivers.rend(); ++it)
    if (Component* c = it->Get())
      if (ComponentAs<BackKeyReceiver>(c)->OnBackKey()) return true;
  return false;
}

void UIInputSystem::OnInput(Scene& scene) {
  // A key that was taken is cleared from the scene's input, so code reading it later in the frame
  // does not act on it too.
  if (scene.input.backKeyDown && OfferBackKey(scene)) scene.input.backKeyDown = false;
  const InputState& in = scene.input;
  if (in.pointerDown) {
    // The old object still gets its OnPress(false), without a click, before the new press
    // overwrites the handles.
    if (tracking_) Release(last_, false);  // the last release never arrived
    Press(in.pointerPosition);
  } else if (tracking_ && (in.pointerHeld || in.pointerUp)) {
    Drag(in.pointerPosition);
  }
  // Comes after Press and Drag: a tap that goes down and up within one frame still clicks, and the
  // last movement reaches the scroll view before it is asked whether it scrolled.
  if (in.pointerUp && tracking_) Release(in.pointerPosition, true);
  UpdateHover(in);
}

void UIInputSystem::UpdateHover(const InputState& in) {
  // While the pointer is held nothing counts as hovered, so the object under a mouse press hears
  // OnHover(false) and is hovered again only after the hold ends.
  GameObject* over = in.pointerHovers && !in.pointerHeld ? HitTest(in.pointerPosition) : nullptr;
  GameObject* before = hovered_.Get();
  if (over == before) return;
  hovered_ = ObjectRef(over);
  for (PointerReceiver* r : ReceiversOn(before)) r->OnHover(false);
  for (PointerReceiver* r : ReceiversOn(over)) r->OnHover(true);
}

void UIInputSystem::Press(Vector2 position) {
  BoxCollider* collider = HitCollider(position);
  GameObject* hit = collider ? collider->gameObject() : nullptr;
  // A press that hits nothing leaves tracking off, so its drags and release are ignored.
  tracking_ = hit != nullptr;
  pressed_ = hit;
  collider_ = collider;
  scrollView_ = nullptr;
  last_ = position;
  if (!hit) return;
  // A scroll view on the pressed object hears it as a receiver already.
  for (GameObject* o = hit->ParentObject(); o; o = o->ParentObject())
    if (auto* view = o->GetComponent<UIScrollView>()) {
      scrollView_ = view;
      break;
    }
  for (PointerReceiver* r : ReceiversOn(hit)) r->OnPress(true);
  if (UIScrollView* view = scrollView_.Get()) view->OnPress(true);
}

void UIInputSystem::Drag(Vector2 position) {
  Vector2 delta = position - last_;
  if (delta.x == 0 && delta.y == 0) return;
  last_ = position;
  GameObject* o = pressed_.Get();
  if (o && o->ActiveInHierarchy())
    for (PointerReceiver* r : ReceiversOn(o)) r->OnDrag(delta);
  if (UIScrollView* view = scrollView_.Get()) view->OnDrag(delta);
}

void UIInputSystem::Release(Vector2 position, bool allowClick) {
  tracking_ = false;
  ObjectRef pressed = pressed_;
  pressed_ = nullptr;
  // Only a press that moved a scroll view's content is a scroll; wobbling within the view's
  // tap tolerance is still a tap.
  UIScrollView* own = pressed.Get() ? pressed->GetComponent<UIScrollView>() : nullptr;
  bool scrolled = (scrollView_.Get() && scrollView_->Scrolling()) || (own && own->Scrolling());
  for (PointerReceiver* r : ReceiversOn(pressed.Get())) r->OnPress(false);
  if (UIScrollView* view = scrollView_.Get()) view->OnPress(false);
  scrollView_ = nullptr;
  GameObject* o = pressed.Get();
  BoxCollider* c = collider_.Get();
  collider_ = nullptr;
  if (!allowClick || scrolled || !o || !c || !o->ActiveInHierarchy() || !c->Enabled() || !c->ContainsWorld(position))
    return;
  // A card that came over the button while it was held takes the release: the button is no
  // longer what the finger is on.
  if (HitCollider(position) != c) return;
  for (PointerReceiver* r : ReceiversOn(o)) r->OnClick();
}
