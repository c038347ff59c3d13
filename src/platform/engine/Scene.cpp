/*
 * Keeps a tree of game objects and drives its components frame by frame. Objects and components
 * sit in reusable slots reached through handles that carry a generation, so handles to a freed
 * occupant find nothing. Tick advances the clock, then runs input, update, timers and routines,
 * late update, draw, end of frame, flush and present in that order. Destroy only marks and queues;
 * the memory goes in the flush. Callbacks may create, switch off or destroy things while a loop
 * runs, so loops that call them mostly copy handles first and look each one up again.
 */
#include "platform/engine/Scene.h"

#include <algorithm>
#include <limits>

#include "platform/engine/CopyContext.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/ScreenLayout.h"

namespace {
Scene* currentScene = nullptr;
constexpr double kTimeEpsilon = 1e-6;  // fixed steps of 1/60 must land exactly on 1 s

// Wraps from the largest value to 1, so a slot that has been reused never returns to generation 0.
uint32_t NextGeneration(uint32_t g) { return g + 1 == 0 ? 1 : g + 1; }
}  // namespace

// The newest scene becomes the current one and remembers its predecessor, which the destructor
// puts back. Recording the screen size here means the first Tick lays out only if the size has
// changed since.
Scene::Scene() : previousCurrent_(currentScene) {
  static uint64_t nextRunId = 0;
  runId_ = ++nextRunId;
  currentScene = this;
  TakeHandleId();
  laidOutWidth_ = Screen::Width();
  laidOutHeight_ = Screen::Height();
}

// The id joins a slot number (low bits) with how often that slot has been used (high bits). The
// first scene in slot 2 gets use 1 and the next one there gets use 2, so handles from the first do
// not match the second.
void Scene::TakeHandleId() {
  auto free = std::find(liveScenes_.begin(), liveScenes_.end(), nullptr);
  size_t slot = free - liveScenes_.begin();
  if (slot > kHandleSlotMask) {
    Log::Error("Too many scenes alive at once: the newest one's handles resolve to nothing");
    return;
  }
  if (free == liveScenes_.end()) {
    liveScenes_.push_back(nullptr);
    liveSceneUses_.push_back(0);
  }
  uint32_t uses = liveSceneUses_[slot] + 1;
  // Restarting at 1 rather than 0 matters: use 0 in slot 0 would make the id 0, which
  // GiveBackHandleId reads as having no id.
  if (uses > (~0u >> kHandleSlotBits)) uses = 1;  // after a million scenes in one slot
  liveSceneUses_[slot] = uses;
  liveScenes_[slot] = this;
  handleId_ = (uses << kHandleSlotBits) | uint32_t(slot);
}

// Empties the slot but keeps its use count, which is what makes the next scene in it get a
// different id.
void Scene::GiveBackHandleId() {
  if (handleId_ == 0) return;
  liveScenes_[handleId_ & kHandleSlotMask] = nullptr;
  handleId_ = 0;
}

// Without an earlier Shutdown the objects are destroyed here, with OnDisable and OnDestroy but no
// OnApplicationQuit. The handle id is given back last because the teardown still looks objects up
// through their handles.
Scene::~Scene() {
  if (!shuttingDown_) {
    shuttingDown_ = true;
    for (auto& root : std::vector<ObjectRef>(roots_))
      if (GameObject* o = root.Get()) Destroy(o);
    FlushDestroyed();
  }
  // Dropping a coroutine handle does not free its frame, so what is left must be destroyed by hand
  // before the list is cleared.
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  systems_.clear();
  if (currentScene == this) currentScene = previousCurrent_;
  GiveBackHandleId();
}

Scene* Scene::Current() { return currentScene; }

uint64_t RoutinePhaseStamp() { return currentScene ? currentScene->PhaseStamp() : 0; }
double RoutineClockNow() { return currentScene ? currentScene->clock.time : 0; }

// ---------------------------------------------------------------- objects

GameObject* Scene::NewObject(std::string name) {
  // Takes the most recently freed slot, or adds one at the end. The object comes back in neither
  // the roots nor a parent's children, so the caller has to link it.
  uint32_t index;
  if (!freeObjectSlots_.empty()) {
    index = freeObjectSlots_.back();
    freeObjectSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(objectSlots_.size());
    objectSlots_.push_back({});
  }
  ObjectSlot& slot = objectSlots_[index];
  slot.object.reset(new GameObject(this, handleId_));
  GameObject* o = slot.object.get();
  o->slotIndex_ = index;
  o->slotGeneration_ = slot.generation;
  o->name = std::move(name);
  ++liveObjects_;
  return o;
}

// Gives the component its own slot and writes the three values that make up its handle. The slot
// holds a plain pointer; the object's component list owns the component.
void Scene::RegisterComponent(Component* component) {
  frameRequested_ = true;
  uint32_t index;
  if (!freeComponentSlots_.empty()) {
    index = freeComponentSlots_.back();
    freeComponentSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(componentSlots_.size());
    componentSlots_.push_back({});
  }
  componentSlots_[index].component = component;
  component->slotScene_ = handleId_;
  component->slotIndex_ = index;
  component->slotGeneration_ = componentSlots_[index].generation;
}

void Scene::FreeComponentSlot(Component* component) {
  ComponentSlot& slot = componentSlots_[component->slotIndex_];
  // A slot that no longer holds this component is left alone, so its index cannot enter the free
  // list twice.
  if (slot.component != component) return;
  slot.component = nullptr;
  slot.generation = NextGeneration(slot.generation);
  freeComponentSlots_.push_back(component->slotIndex_);
}

// A null parent makes the child a root. The child must not be in another list at this point;
// UnlinkChild takes it out of the old one.
void Scene::LinkChild(GameObject* parent, GameObject* child) {
  TreeChanged();
  child->parent_ = ObjectRef(parent);
  if (parent)
    parent->children_.push_back(child->Ref());
  else
    roots_.push_back(child->Ref());
}

// Leaves the child in no list and with no parent, ready to be linked again or freed. The order of
// the remaining siblings is kept.
void Scene::UnlinkChild(GameObject* child) {
  TreeChanged();
  auto& list = child->ParentObject() ? child->ParentObject()->children_ : roots_;
  ObjectRef self = child->Ref();
  list.erase(std::remove(list.begin(), list.end(), self), list.end());
  child->parent_ = ObjectRef();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  GameObject* o = NewObject(std::move(name));
  LinkChild(parent, o);
  if (parent) o->layer = parent->layer;
  return o;
}

void Scene::Activate(GameObject* object) {
  frameRequested_ = true;
  AwakeAndEnable(object);
}
void Scene::Deactivate(GameObject* object) { DisableTree(object); }

// Wakes an object before its children. Awake runs once in a component's life, even when the
// component is disabled; OnEnable runs once per switch-on and needs it enabled. Both flags are set
// before their callback, so a nested call coming from inside it does not run it a second time.
void Scene::AwakeAndEnable(GameObject* object) {
  TreeChanged();
  ObjectRef self = object->Ref();
  std::vector<Ref<Component>> components;
  for (auto& c : object->components_) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.Get();
    GameObject* o = self.Get();
    if (!c || !o || !o->ActiveInHierarchy()) return;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    // Awake may have destroyed the object, switched it off or disabled the component, so
    // everything is checked again before OnEnable.
    o = self.Get();
    if (c == ref.Get() && o && o->ActiveInHierarchy() && c->enabled_ && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    }
  }
  GameObject* o = self.Get();
  if (!o) return;
  std::vector<ObjectRef> children = o->children_;
  for (auto& childRef : children) {
    GameObject* child = childRef.Get();
    if (child && child->ActiveInHierarchy()) AwakeAndEnable(child);
  }
}

// Only components that had OnEnable get OnDisable, which keeps the two paired. Calls made with
// ScheduleCall are not cancelled here: they still fire while the object is off, and end only when
// it is destroyed.
void Scene::DisableTree(GameObject* object) {
  ObjectRef self = object->Ref();
  std::vector<Ref<Component>> components;
  for (auto& c : object->components_) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.Get();
    if (!c) continue;
    StopRoutines(c);  // routines end when their object is switched off
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  GameObject* o = self.Get();
  if (!o) return;
  std::vector<ObjectRef> children = o->children_;
  for (auto& childRef : children) {
    GameObject* child = childRef.Get();
    // A child that is itself switched off was already disabled when that happened, so its subtree
    // is skipped.
    if (child && child->activeSelf_) DisableTree(child);
  }
}

// Marks the whole subtree but queues only its top, since FlushDestroyed frees the rest along with
// it. Pointers stay valid until that flush. A second call on the object, or on a descendant
// already marked, does nothing.
void Scene::Destroy(GameObject* object) {
  if (!object || object->pendingDestroy_) return;
  frameRequested_ = true;
  std::function<void(GameObject*)> mark = [&](GameObject* o) {
    o->pendingDestroy_ = true;
    for (auto& c : o->children_)
      if (GameObject* child = c.Get()) mark(child);
  };
  mark(object);
  destroyQueue_.push_back(object->Ref());
}

void Scene::FlushDestroyed() {
  // OnDisable/OnDestroy may destroy more; keep going until the queue stays empty.
  while (!destroyQueue_.empty()) {
    // The queue is swapped out because callbacks below may call Destroy, which would grow the
    // vector being walked. What they add forms the next batch.
    std::vector<ObjectRef> batch;
    batch.swap(destroyQueue_);
    for (auto& ref : batch) {
      GameObject* o = ref.Get();
      if (!o) continue;  // freed with an ancestor
      // The order is OnDisable over the tree, then OnDestroy from parent to children, then the
      // freeing, so during its OnDestroy a component can still reach the other objects of the
      // tree.
      bool wasActive = o->ActiveInHierarchy();
      std::vector<ObjectRef> tree;
      std::function<void(GameObject*)> collect = [&](GameObject* g) {
        tree.push_back(g->Ref());
        for (auto& c : g->children_)
          if (GameObject* child = c.Get()) collect(child);
      };
      collect(o);
      if (wasActive) DisableTree(o);
      TreeChanged();
      // The whole tree is flagged before the first OnDestroy, so a list of active components
      // rebuilt from inside one leaves these objects out.
      for (auto& t : tree)
        if (GameObject* g = t.Get()) g->tearingDown_ = true;
      for (auto& t : tree) {
        GameObject* g = t.Get();
        if (!g) continue;
        std::vector<Ref<Component>> components;
        for (auto& c : g->components_) components.emplace_back(c.get());
        for (auto& cref : components) {
          Component* c = cref.Get();
          if (!c) continue;
          StopRoutines(c);
          CancelCalls(c);
          // A component that was never awoken, such as one on an object that was always inactive,
          // gets no OnDestroy.
          if (c->awoken_) c->OnDestroy();
        }
      }
      if (GameObject* g = ref.Get()) {
        UnlinkChild(g);
        FreeTree(g);
      }
    }
  }
}

// Frees children before their parent and runs no callbacks; FlushDestroyed has done that already.
// The caller must unlink the top object first, as its parent's list is not touched here.
void Scene::FreeTree(GameObject* object) {
  TreeChanged();
  std::vector<ObjectRef> children = object->children_;
  for (auto& c : children)
    if (GameObject* child = c.Get()) FreeTree(child);
  for (auto& c : object->components_) {
    StopRoutines(c.get());
    CancelCalls(c.get());
    FreeComponentSlot(c.get());
  }
  uint32_t index = object->slotIndex_;
  ObjectSlot& slot = objectSlots_[index];
  slot.generation = NextGeneration(slot.generation);  // every handle goes empty at once
  // The object is moved out before it dies, so its destructors run with the slot already empty,
  // its generation raised and the live count lowered.
  std::unique_ptr<GameObject> dying = std::move(slot.object);
  freeObjectSlots_.push_back(index);
  --liveObjects_;
  dying.reset();
}

// Copies a subtree without waking it or linking its top. Each original slot is paired with its
// copy's in `ctx`, which Instantiate uses afterwards to remap handles.
GameObject* Scene::CopyTree(const GameObject* original, CopyContext& ctx) {
  GameObject* copy = NewObject(original->name);
  copy->tag = original->tag;
  copy->layer = original->layer;
  copy->activeSelf_ = original->activeSelf_;
  copy->localPosition = original->localPosition;
  copy->localRotation = original->localRotation;
  copy->localScale = original->localScale;
  ctx.MapObject(original->slotIndex_, original->slotGeneration_, copy->slotIndex_, copy->slotGeneration_);
  for (auto& c : original->components_) {
    // The rise in the counter during Clone is the number of handles copied for this component: 40
    // before and 43 after passes 3 to the context.
    uint32_t copiesBefore = handle_copies::count;
    std::unique_ptr<Component> clone = c->Clone();
    ctx.AddClone(clone.get(), handle_copies::count - copiesBefore);
    clone->owner_ = copy->Ref();
    // Must come before MapComponent, which reads the slot and generation assigned here.
    RegisterComponent(clone.get());
    ctx.MapComponent(c->slotIndex_, c->slotGeneration_, clone->slotIndex_, clone->slotGeneration_);
    copy->components_.push_back(std::move(clone));
  }
  for (auto& childRef : original->children_) {
    GameObject* child = childRef.Get();
    if (!child) continue;
    GameObject* childCopy = CopyTree(child, ctx);
    childCopy->parent_ = copy->Ref();
    copy->children_.push_back(childCopy->Ref());
  }
  return copy;
}

GameObject* Scene::Instantiate(const GameObject* original, GameObject* parent, bool keepWorldPosition) {
  if (!original) {
    Log::Error("Instantiate called with no original");
    return nullptr;
  }
  GameObject* copy;
  {
    // The original may belong to another scene, so both scene ids are given. Remap waits until the
    // whole tree is copied, because a component may refer to an object that is copied later. The
    // context is gone before any Awake runs.
    CopyContext ctx(original->OwnerScene().HandleId(), handleId_);
    copy = CopyTree(original, ctx);
    ctx.Remap();
  }
  LinkChild(parent, copy);
  // Set after linking, because the local position that gives this world position depends on the
  // parent. Rotation and scale keep their local values either way.
  if (keepWorldPosition) copy->SetWorldPosition(original->WorldPosition());
  if (copy->ActiveInHierarchy()) AwakeAndEnable(copy);
  return copy;
}

// LoadScene looks at roots only, so the flag goes on the topmost ancestor. Marking one child
// therefore keeps its whole tree, siblings included.
void Scene::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  while (root->ParentObject()) root = root->ParentObject();
  root->keepAcrossLoads_ = true;
}

// Unlike a plain Destroy, this frees the old objects at once, so pointers to them are dead by the
// time `build` runs. Kept roots stay, and `build` adds to this same scene; the clock is not reset.
void Scene::LoadScene(const std::function<void(Scene&)>& build) {
  for (auto& root : std::vector<ObjectRef>(roots_)) {
    GameObject* o = root.Get();
    if (o && !o->keepAcrossLoads_) Destroy(o);
  }
  FlushDestroyed();
  build(*this);
}

// Visits parents before children, inactive objects included. It walks the live lists, so `visit`
// must not add, remove or move objects.
void Scene::Walk(const std::function<void(GameObject*)>& visit) const {
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    visit(o);
    for (auto& c : o->children_)
      if (GameObject* child = c.Get()) walk(child);
  };
  for (auto& root : roots_)
    if (GameObject* o = root.Get()) walk(o);
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  GameObject* found = nullptr;
  Walk([&](GameObject* o) {
    if (!found && o->tag == tag && o->ActiveInHierarchy()) found = o;
  });
  return found;
}

std::vector<GameObject*> Scene::FindAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  Walk([&](GameObject* o) {
    if (o->tag == tag && o->ActiveInHierarchy()) out.push_back(o);
  });
  return out;
}

int Scene::CountWithTag(const std::string& tag) const { return static_cast<int>(FindAllWithTag(tag).size()); }

GameObject* Scene::FindByName(const std::string& name) const {
  GameObject* found = nullptr;
  Walk([&](GameObject* o) {
    if (!found && o->name == name && o->ActiveInHierarchy()) found = o;
  });
  return found;
}

// ---------------------------------------------------------------- timers and routines

void Scene::ScheduleCall(Component* owner, std::function<void(Component*)> call, double seconds) {
  // The delay counts on the scene's clock. A call with delay 0 made during Update runs in the same
  // tick's Timers phase; one made by another timed call waits for the next tick.
  if (!owner) return;
  calls_.push_back({Ref<Component>(owner), std::move(call), clock.time + seconds, callSequence_++});
}

int Scene::PendingCalls(const Component* owner) const {
  int n = 0;
  for (auto& c : calls_)
    if (c.owner.Get() == owner) ++n;
  return n;
}

// Also drops calls whose owner is already gone, whoever the argument is.
void Scene::CancelCalls(const Component* owner) {
  std::erase_if(calls_, [&](const PendingCall& c) {
    Component* target = c.owner.Get();
    return !target || target == owner;
  });
}

void Scene::RunDueCalls() {
  uint64_t limit = callSequence_;
  std::vector<PendingCall> due;
  for (auto it = calls_.begin(); it != calls_.end();) {
    // Due calls are moved to their own list before the first one runs, since a call may schedule
    // or cancel others and so change `calls_`.
    if (it->sequence < limit && it->due <= clock.time + kTimeEpsilon) {
      due.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  // Runs by due time, not by order of scheduling: in one tick a call due at 0.505 s goes before
  // one due at 0.51 s. Equal times keep the order in which they were scheduled.
  std::stable_sort(due.begin(), due.end(), [](const PendingCall& a, const PendingCall& b) {
    return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
  });
  for (auto& call : due)
    if (Component* c = call.owner.Get()) call.call(c);
}

// Runs the routine up to its first wait before returning. It is listed before that, so
// StopRoutines can find it even while this first stretch runs.
void Scene::StartRoutine(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  routines_.push_back({Ref<Component>(owner), h});
  Resume(h);
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

void Scene::Resume(Routine::Handle h) {
  // The routine may stop itself (its object switched off, say) while it runs: then it is
  // only marked, and its frame is freed here once it has suspended again.
  h.promise().wait = RoutineWait::None;
  // A stack, because a running routine may start another one, which is resumed inside it.
  resuming_.push_back(h);
  h.resume();
  resuming_.pop_back();
  auto cancelled = std::find(cancelled_.begin(), cancelled_.end(), h);
  bool wasCancelled = cancelled != cancelled_.end();
  if (wasCancelled) cancelled_.erase(cancelled);
  if (wasCancelled || h.done()) {
    // The entry is emptied before the frame is freed, so no handle to a dead frame stays listed.
    // Callers sweep out the empty entries.
    for (auto& r : routines_)
      if (r.handle == h) r.handle = nullptr;
    h.destroy();
  }
}

// Stops the owner's routines and those whose owner is gone. Destroying a coroutine that is
// executing is undefined behaviour, so one found in `resuming_` goes to `cancelled_` and Resume
// frees it.
void Scene::StopRoutines(const Component* owner) {
  for (auto& r : routines_) {
    if (!r.handle) continue;
    Component* target = r.owner.Get();
    if (target == owner || !target) {
      Routine::Handle h = r.handle;
      r.handle = nullptr;
      if (std::find(resuming_.begin(), resuming_.end(), h) != resuming_.end())
        cancelled_.push_back(h);
      else
        h.destroy();
    }
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

int Scene::RunningRoutines(const Component* owner) const {
  int n = 0;
  for (auto& r : routines_)
    if (r.handle && r.owner.Get() == owner) ++n;
  return n;
}

// Tick calls this twice: after the timers for frame and time waits, and after drawing for
// end-of-frame waits. Each phase raises the stamp by one, eight a tick, so a routine with
// readyStamp 3 is passed over at stamp 3 and taken at 11, the next tick's Timers phase.
void Scene::ResumeRoutines(bool endOfFrame) {
  uint64_t stamp = phaseStamp_;
  std::vector<Routine::Handle> due;
  for (auto& r : routines_) {
    if (!r.handle || !r.owner.Get()) continue;
    auto& p = r.handle.promise();
    if (p.readyStamp >= stamp) continue;  // it began waiting during this very phase
    bool ready = endOfFrame ? p.wait == RoutineWait::EndOfFrame
                            : (p.wait == RoutineWait::NextFrame ||
                               (p.wait == RoutineWait::Seconds && clock.time + kTimeEpsilon >= p.wakeTime));
    if (ready) due.push_back(r.handle);
  }
  for (Routine::Handle h : due) {
    // An earlier routine in the list may have stopped this one and freed its frame, so the handle
    // is looked up again before use.
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](const RunningRoutine& r) { return r.handle == h; });
    if (it == routines_.end() || !it->owner.Get()) continue;  // stopped by an earlier one
    Resume(h);
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

// Rethrows to learn the exception's type, then swallows it, so a failure ends this routine and not
// the tick. The coroutine then counts as done and Resume frees its frame.
void Routine::promise_type::unhandled_exception() {
  failed = true;
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine failed: ") + e.what());
  } catch (...) {
    Log::Error("Routine failed with an unknown exception");
  }
}

// ---------------------------------------------------------------- frame loop

// An inactive object's subtree is left out whole: the templates' holder is never walked.
void Scene::CollectActive(GameObject* o, std::vector<LiveComponent>& out) const {
  if (!o->activeSelf_ || o->tearingDown_) return;
  for (auto& c : o->components_)
    if (c->enabled_ && c->awoken_) out.push_back({c.get(), Ref<Component>(c.get())});
  for (auto& child : o->children_)
    if (GameObject* g = child.Get()) CollectActive(g, out);
}

// Rebuilt only when the tree's version has moved. The reference is to the kept list itself, so
// code whose callbacks may lead back here must copy what it needs first.
const std::vector<Scene::LiveComponent>& Scene::ActiveComponents() {
  if (activeVersion_ != treeVersion_) {
    active_.clear();
    for (auto& root : roots_)
      if (GameObject* o = root.Get()) CollectActive(o, active_);
    activeVersion_ = treeVersion_;
  }
  return active_;
}

// Runs `step` on each component of the list as the phase began; what a step switches on
// waits for the next phase, what it switches off or frees is skipped.
template <class Step>
void Scene::RunOnActive(Step step) {
  // Only this rebuilds the list, and steps never run a phase: it stays as it is meanwhile.
  const std::vector<LiveComponent>& active = ActiveComponents();
  // While the version stands still nothing in the list was freed or switched off, so the plain
  // pointer is enough. After the first change each handle is looked up and checked. This holds
  // only if whatever frees or switches components also raises treeVersion_.
  const uint64_t version = treeVersion_;
  for (const LiveComponent& live : active) {
    if (treeVersion_ == version) {
      step(live.component);
      continue;
    }
    Component* c = live.ref.Get();
    if (c && c->IsActiveAndEnabled()) step(c);
  }
}

// Pixel scale and orientation follow from the drawable's size, so one comparison covers all three.
void Scene::LayOutForScreen() {
  laidOutWidth_ = Screen::Width();
  laidOutHeight_ = Screen::Height();
  ++layoutPasses_;
  // Copied first: a layout may switch objects, which makes the kept list again.
  std::vector<std::pair<int, Ref<Component>>> layouts;
  for (const LiveComponent& live : ActiveComponents())
    if (auto* layout = ComponentAs<ScreenLayout>(live.component)) layouts.emplace_back(layout->LayoutOrder(), live.ref);
  // Lower orders go first and equal ones keep tree order: 10, 0, 10 becomes 0 and then the two
  // tens as they stood.
  std::stable_sort(layouts.begin(), layouts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, ref] : layouts)
    if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) ComponentAs<ScreenLayout>(c)->OnScreenChanged();
}

// A component already listed is not added again. `layout` is a plain pointer used only while the
// component's handle resolves, so it must live as long as the component.
void Scene::FollowPlaces(Component* component, ScreenLayout* layout) {
  for (const PlaceFollower& f : placeFollowers_)
    if (f.component.Get() == component) return;
  placeFollowers_.push_back({Ref<Component>(component), layout});
}

void Scene::StopFollowingPlaces(const Component* component) {
  std::erase_if(placeFollowers_, [&](const PlaceFollower& f) { return !f.component.Get() || f.component.Get() == component; });
}

void Scene::FollowChangedPlaces() {
  if (!placesChanged_) return;
  // Cleared before the followers run, so a change they cause is left for the next tick instead of
  // looping here.
  placesChanged_ = false;
  if (placeFollowers_.empty()) return;
  ++placesPasses_;
  // Copied first: a follower may switch objects, or stop following.
  const std::vector<PlaceFollower> followers = placeFollowers_;
  for (const PlaceFollower& f : followers)
    if (Component* c = f.component.Get(); c && c->IsActiveAndEnabled()) f.layout->OnPlacesChanged();
}

// Takes ownership. Systems run in the order they were added, in each phase. Tick walks this vector
// directly, so a system must not add another from its own hooks.
void Scene::AddSystem(std::unique_ptr<FrameSystem> system) { systems_.push_back(std::move(system)); }

void Scene::Tick(double seconds) {
  clock.Advance(seconds);
  // The requests are reset before any phase runs, so those made during this tick survive it and
  // speak for the next one.
  frameRequested_ = false;
  frameWithin_ = std::numeric_limits<double>::infinity();
  wakeWithin_ = std::numeric_limits<double>::infinity();

  phase_ = Phase::Input;
  ++phaseStamp_;
  if (Screen::Width() != laidOutWidth_ || Screen::Height() != laidOutHeight_) LayOutForScreen();
  for (auto& s : systems_) s->OnInput(*this);

  phase_ = Phase::Update;
  ++phaseStamp_;
  RunOnActive([](Component* c) {
    if (!c->started_) {
      c->started_ = true;
      c->Start();
    }
  });
  // A separate pass, so the Starts of this tick come before its first Update. A component that a
  // Start brings to life is in the rebuilt list but not started, and waits for the next tick.
  RunOnActive([](Component* c) {
    if (c->started_) c->Update();
  });

  phase_ = Phase::Timers;
  ++phaseStamp_;
  RunDueCalls();
  ResumeRoutines(false);

  phase_ = Phase::LateUpdate;
  ++phaseStamp_;
  RunOnActive([](Component* c) {
    if (c->started_) c->LateUpdate();
  });
  // Runs after the LateUpdate pass, so followers see where things ended up, and before anything is
  // drawn.
  FollowChangedPlaces();
  for (auto& s : systems_) s->OnLateUpdate(*this);

  phase_ = Phase::Draw;
  ++phaseStamp_;
  for (auto& s : systems_) s->OnDraw(*this);

  phase_ = Phase::EndOfFrame;
  ++phaseStamp_;
  ResumeRoutines(true);

  phase_ = Phase::Flush;
  ++phaseStamp_;
  // An object destroyed earlier in the tick is still there for drawing and end-of-frame routines;
  // it is gone before OnPresent.
  FlushDestroyed();

  phase_ = Phase::Present;
  ++phaseStamp_;
  for (auto& s : systems_) s->OnPresent(*this);
  phase_ = Phase::Idle;

  if (input.quitRequested) quitRequested_ = true;
}

double Scene::SecondsUntilDue() const { return std::min(ScheduledSecondsUntilDue(), wakeWithin_); }

// Converts clock time to real seconds by the time scale: due at 12 with the clock at 10 and a
// scale of 0.5 gives 4. Overdue work gives 0. Infinity means nothing is waiting, or the clock is
// stopped; a routine waiting for a frame gives 0 even then.
double Scene::ScheduledSecondsUntilDue() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& call : calls_)
    if (call.owner.Get()) soonest = std::min(soonest, call.due);
  for (const auto& r : routines_) {
    if (!r.handle || !r.owner.Get()) continue;
    const auto& p = r.handle.promise();
    if (p.wait == RoutineWait::NextFrame || p.wait == RoutineWait::EndOfFrame) return 0;
    if (p.wait == RoutineWait::Seconds) soonest = std::min(soonest, p.wakeTime);
  }
  if (soonest == std::numeric_limits<double>::infinity()) return soonest;
  if (clock.timeScale <= 0) return std::numeric_limits<double>::infinity();
  return std::max(0.0, (soonest - clock.time) / clock.timeScale);
}

bool Scene::EndOfFrameAwaited() const {
  for (const auto& r : routines_)
    if (r.handle && r.owner.Get() && r.handle.promise().wait == RoutineWait::EndOfFrame) return true;
  return false;
}

void Scene::RunFor(double seconds, double step) {
  // Rounds to the nearest whole frame, so a quotient of 59.999 gives 60 rather than 59. With 1 s
  // and a step of 0.3 it runs 3 frames.
  int frames = static_cast<int>(seconds / step + 0.5);
  RunFrames(frames, step);
}

void Scene::RunFrames(int frames, double step) {
  for (int i = 0; i < frames; ++i) Tick(step);
}

// Awoken components get OnApplicationQuit, inactive ones included, before anything is destroyed,
// so handlers can still use other objects. Roots kept across loads go too. The flag makes a second
// call, and the destructor's own teardown, do nothing.
void Scene::Shutdown() {
  if (shuttingDown_) return;
  shuttingDown_ = true;
  std::vector<Ref<Component>> all;
  Walk([&](GameObject* o) {
    for (auto& c : o->components_)
      if (c->awoken_) all.emplace_back(c.get());
  });
  for (auto& ref : all)
    if (Component* c = ref.Get()) c->OnApplicationQuit();
  for (auto& root : std::vector<ObjectRef>(roots_))
    if (GameObject* o = root.Get()) Destroy(o);
  FlushDestroyed();
}
