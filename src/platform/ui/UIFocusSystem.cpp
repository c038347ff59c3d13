#include "platform/ui/UIFocusSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Translation.h"
#include "platform/ui/FocusAim.h"
#include "platform/ui/FocusPager.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/PointerReceiver.h"

namespace {
// A turned page's items have this long to slide into their window.
constexpr double kPageSlide = 1.5;
constexpr size_t kHistoryLimit = 16, kUsedStartsLimit = 64;
constexpr double kComebackSeconds = 3;

bool Within(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* o = object; o; o = o->ParentObject())
    if (o == ancestor) return true;
  return false;
}

bool InsideObject(const FocusTarget& target, const void* ancestor) {
  return Within(target.object, static_cast<const GameObject*>(ancestor));
}

FocusPager* PagerAbove(GameObject* object, GameObject*& carrier) {
  for (GameObject* o = object ? object->ParentObject() : nullptr; o; o = o->ParentObject())
    for (Component* c : o->GetComponents<Component>())
      if (auto* pager = ComponentAs<FocusPager>(c); pager && c->Enabled()) {
        carrier = o;
        return pager;
      }
  return nullptr;
}

// Both in the same paged list (or neither in one).
bool SameList(GameObject* a, GameObject* b) {
  GameObject *carrierA = nullptr, *carrierB = nullptr;
  PagerAbove(a, carrierA);
  PagerAbove(b, carrierB);
  return carrierA == carrierB;
}

Vector2 PixelOf(Vector2 world) {
  const float perUnit = Screen::PixelsPerUnit();
  return {Screen::Width() * 0.5f + world.x * perUnit, Screen::Height() * 0.5f + world.y * perUnit};
}
}  // namespace

UIFocusSystem::UIFocusSystem(FocusOptions options) : options_(std::move(options)) {
  options_.scanSeconds = std::max(0.25, options_.scanSeconds);
}

const FocusTarget* UIFocusSystem::Current() const { return targets_.Find(focused_.Get()); }

bool UIFocusSystem::AimMark(Vector2& world) const {
  GameObject* o = focused_.Get();
  const FocusAim* aim = o && shown_ && o->ActiveInHierarchy() ? o->GetComponent<FocusAim>() : nullptr;
  if (!aim) return false;
  world = aim->Mark();
  return true;
}

void UIFocusSystem::SetHover(GameObject* object, bool on) {
  if (!object) return;
  std::vector<PointerReceiver*> receivers;
  for (Component* c : object->GetComponents<Component>())
    if (auto* r = ComponentAs<PointerReceiver>(c)) receivers.push_back(r);
  for (PointerReceiver* r : receivers) r->OnHover(on);
}

void UIFocusSystem::FocusOn(GameObject* object, Scene& scene) {
  (void)scene;
  if (object == focused_.Get()) return;
  if (shown_) SetHover(focused_.Get(), false);
  focused_ = ObjectRef(object);
  aimSpot_ = -1;
  if (!object) return;
  if (shown_) SetHover(object, true);
  if (auto* aim = object->GetComponent<FocusAim>()) {
    aim->Recentre();
    if (options_.scan != FocusOptions::Scan::Off && aim->GoToSpot(0)) aimSpot_ = 0;
  }
}

void UIFocusSystem::Hide() {
  if (!shown_) return;
  SetHover(focused_.Get(), false);
  shown_ = false;
  pendingPage_ = {};
  ring_.Hide();
}

void UIFocusSystem::Refresh(Scene& scene, double now) {
  targets_.Collect(scene);

  // A screen or popup that came up on top starts on its main action; so does a list that
  // came back into view (a category's shelf slid in again) while focus is elsewhere.
  std::vector<ObjectRef> startsNow;
  const FocusTarget* take = nullptr;
  const bool focusHeld = Current() != nullptr;
  for (const FocusTarget& t : targets_.All()) {
    if (!t.start) continue;
    startsNow.emplace_back(t.object);
    auto holds = [&](const std::vector<ObjectRef>& list) {
      return std::any_of(list.begin(), list.end(), [&](const ObjectRef& r) { return r.Get() == t.object; });
    };
    auto* marker = t.object->GetComponent<FocusStart>();
    const bool fresh = !holds(usedStarts_) || (marker && marker->TakeRequest());
    const bool back = !fresh && !holds(startsBefore_) && focusHeld && !SameList(t.object, focused_.Get());
    if ((fresh || back) && (!take || take->key < t.key)) take = &t;
  }
  startsBefore_ = std::move(startsNow);
  if (take && take->object != focused_.Get()) {
    usedStarts_.erase(std::remove_if(usedStarts_.begin(), usedStarts_.end(), [](const ObjectRef& r) { return !r.Get(); }),
                      usedStarts_.end());
    if (usedStarts_.size() >= kUsedStartsLimit) usedStarts_.erase(usedStarts_.begin());
    usedStarts_.emplace_back(take->object);
    if (GameObject* before = focused_.Get()) {
      if (history_.size() >= kHistoryLimit) history_.erase(history_.begin());
      history_.emplace_back(before);
    }
    pendingPage_ = {};
    FocusOn(take->object, scene);
    nextScan_ = now + options_.scanSeconds;  // a new screen's main action gets a whole turn
  }

  // A page turned for focus: its first item forward, its last back, once it slid in.
  if (GameObject* page = pendingPage_.Get(); page && now < pendingUntil_) {
    auto order = targets_.ReadingOrder(false);
    const FocusTarget* pick = nullptr;
    for (const FocusTarget* t : order)
      if (Within(t->object, page) && (!pick || pendingPageDirection_ < 0)) pick = t;
    if (pick) {
      pendingPage_ = {};
      FocusOn(pick->object, scene);
    }
    return;
  }
  pendingPage_ = {};

  // A control hidden for a moment (the eating screen's buttons while a photo is taken) takes
  // focus back when it shows again, unless the child moved on meanwhile.
  if (GameObject* back = comeback_.Get(); back && now < comebackUntil_ && targets_.Find(back)) {
    comeback_ = {};
    FocusOn(back, scene);
    return;
  }
  if (Current()) return;
  GameObject* lost = focused_.Get();
  const bool alive = lost && lost->ActiveInHierarchy() && !lost->IsPendingDestroy();
  if (lost && !lost->IsPendingDestroy() && !lost->ActiveInHierarchy()) {
    comeback_ = ObjectRef(lost);
    comebackUntil_ = now + kComebackSeconds;
  }
  // Out of reach (covered, slid out of its list's window, off screen): focus goes at once
  // back where it was before, else the main action on top, else the first control.
  GameObject* pick = nullptr;
  while (!history_.empty() && !pick) {
    GameObject* earlier = history_.back().Get();
    history_.pop_back();
    if (earlier && targets_.Find(earlier)) pick = earlier;
  }
  if (!pick)
    if (const FocusTarget* start = targets_.NewestStart()) pick = start->object;
  if (!pick) {
    auto order = targets_.ReadingOrder(Translation::RightToLeft());
    if (!order.empty()) pick = order.front()->object;
  }
  if (!pick) return;  // nothing to focus now: keep waiting on the lost one
  FocusOn(pick, scene);
  // Covered, not gone: focus comes back to it when what covers it goes.
  if (alive && history_.size() < kHistoryLimit) history_.emplace_back(lost);
}

bool UIFocusSystem::PagePast(Vector2 direction, Scene& scene) {
  GameObject* carrier = nullptr;
  FocusPager* pager = PagerAbove(focused_.Get(), carrier);
  if (!pager) return false;
  const bool alongAxis = pager->PagesVertically() ? direction.y != 0 : direction.x != 0;
  const FocusTarget* cur = Current();
  if (!alongAxis || !cur) return false;
  if (const FocusTarget* inList = targets_.Nearest(cur->centre, direction, cur->object, InsideObject, carrier)) {
    FocusOn(inList->object, scene);
    return true;
  }
  const int forward = pager->PagesVertically() ? (direction.y < 0 ? 1 : -1) : (direction.x > 0 ? 1 : -1);
  ObjectRef item = pager->PageForFocus(forward);
  if (!item.Get()) return false;
  pendingPage_ = item;
  pendingPageDirection_ = forward;
  pendingUntil_ = scene.clock.unscaledTime + kPageSlide;
  return true;
}

void UIFocusSystem::Move(Vector2 direction, Scene& scene, double now) {
  const FocusTarget* cur = Current();
  if (!cur) {
    ring_.Shake(now);
    return;
  }
  Vector2 from = cur->centre;
  if (auto* aim = cur->object->GetComponent<FocusAim>()) {
    if (options_.scan == FocusOptions::Scan::Off && aim->Move(direction)) return;
    from = aim->Mark();
  }
  if (PagePast(direction, scene)) return;
  if (const FocusTarget* next = targets_.Nearest(from, direction, cur->object))
    FocusOn(next->object, scene);
  else
    ring_.Shake(now);
}

void UIFocusSystem::Walk(int step, Scene& scene) {
  auto order = targets_.ReadingOrder(Translation::RightToLeft());
  if (order.empty()) return;
  const int n = int(order.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (order[size_t(i)]->object == focused_.Get()) at = i;
  int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
  FocusOn(order[size_t(next)]->object, scene);
}

void UIFocusSystem::ScanStep(Scene& scene) {
  if (options_.onScanStep) options_.onScanStep();
  GameObject* o = focused_.Get();
  FocusAim* aim = o && Current() ? o->GetComponent<FocusAim>() : nullptr;
  if (aim && aim->GoToSpot(aimSpot_ + 1)) {
    ++aimSpot_;
    return;
  }
  Walk(1, scene);
}

void UIFocusSystem::StartTap(Scene& scene, Vector2 at) {
  InputState& in = scene.input;
  in.pointerDown = in.pointerHeld = true;
  in.pointerUp = false;
  in.pointerHovers = false;
  in.pointerPosition = at;
  in.pointerPixel = PixelOf(at);
  tap_ = {true, at};
}

void UIFocusSystem::FinishTap(Scene& scene) {
  InputState& in = scene.input;
  tap_.pending = false;
  in.pointerDown = in.pointerHeld = false;
  in.pointerUp = true;
  in.pointerPosition = tap_.at;
  in.pointerPixel = PixelOf(tap_.at);
}

void UIFocusSystem::Activate(Scene& scene) {
  const FocusTarget* cur = Current();
  if (!cur || tap_.pending) {
    ring_.Shake(scene.clock.unscaledTime);
    return;
  }
  Vector2 at = cur->centre;
  if (const auto* aim = cur->object->GetComponent<FocusAim>()) at = aim->Mark();
  StartTap(scene, at);
}

void UIFocusSystem::OnInput(Scene& scene) {
  const double now = scene.clock.unscaledTime;
  InputState& in = scene.input;
  const bool scanning = options_.scan != FocusOptions::Scan::Off;
  const InputActions a = in.actions;
  // The real pointer puts the ring away (scanning keeps it: the switch is how the child plays).
  if (!scanning && (in.pointerDown || in.pointerMoved)) Hide();
  if (tap_.pending) FinishTap(scene);
  if (a.padBack && !scanning) in.backKeyDown = true;
  if (!shown_) {
    if (!scanning && !a.Any()) return;
    shown_ = true;
    nextScan_ = now + options_.scanSeconds;
    Refresh(scene, now);
    SetHover(focused_.Get(), true);
    // The first key only shows where focus is: nothing is pressed unseen.
    if (!scanning) return;
  } else {
    Refresh(scene, now);
  }

  if (a.up || a.down || a.left || a.right || a.next || a.previous) comeback_ = {};
  if (a.up) Move({0, 1}, scene, now);
  if (a.down) Move({0, -1}, scene, now);
  if (a.left) Move({-1, 0}, scene, now);
  if (a.right) Move({1, 0}, scene, now);
  if (a.next) Walk(1, scene);
  if (a.previous) Walk(-1, scene);

  if (!scanning) {
    const FocusTarget* cur = Current();
    // Start confirms a popup (anything laid over the screens), nothing on a screen itself.
    if (a.activate || (a.start && cur && cur->key.panelDepth > 0)) Activate(scene);
    return;
  }
  const bool walked = a.up || a.down || a.left || a.right || a.next || a.previous;
  if (options_.scan == FocusOptions::Scan::Auto) {
    if (a.moveSwitch || a.selectSwitch) {
      Activate(scene);
      nextScan_ = now + options_.scanSeconds;
    } else if (walked) {
      nextScan_ = now + options_.scanSeconds;
    } else if (now + 1e-6 >= nextScan_) {
      ScanStep(scene);
      nextScan_ = now + options_.scanSeconds;
    }
    scene.RequestWakeWithin(nextScan_ - now);
  } else {
    if (a.moveSwitch) ScanStep(scene);
    if (a.selectSwitch) Activate(scene);
  }
}

void UIFocusSystem::OnLateUpdate(Scene& scene) {
  GameObject* o = focused_.Get();
  // While a turned page slides in, the item focus leaves is on its way out of sight.
  if (!shown_ || !o || !o->ActiveInHierarchy() || pendingPage_.Get()) {
    ring_.Hide();
    return;
  }
  const double now = scene.clock.unscaledTime;
  Vector2 aim;
  const bool aiming = AimMark(aim);
  ring_.Show(scene, ColliderWorldRect(*o), aiming ? &aim : nullptr, now);
  if (ring_.Moving(now)) scene.RequestFrame();
}
