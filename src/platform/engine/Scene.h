#pragma once
// The one scene: owns every object (slot + generation), runs the frame loop and the
// deferred destruction, copies subtrees, and finds objects by tag, name or component type.
//
// Frame order: input systems, Start then Update steps, delayed calls and routines due,
// LateUpdate steps (tweens), draw, end-of-frame routines, destruction flush, present.
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FrameSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

class ScreenLayout;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The scene static accessors (Time, Input, singletons) use: the newest live one. Handles
  /// do not: each resolves in the scene it was made in.
  static Scene* Current();
  /// The id this scene's handles carry: never 0 and never a live scene's; a scene made later
  /// in the same place of the scene table gets another (for a million scenes in that place).
  uint32_t HandleId() const { return handleId_; }
  /// The live scene with that handle id, or nullptr.
  static Scene* WithHandleId(uint32_t id) {
    uint32_t slot = id & kHandleSlotMask;
    Scene* scene = slot < liveScenes_.size() ? liveScenes_[slot] : nullptr;
    return scene && scene->handleId_ == id ? scene : nullptr;
  }
  /// Distinct for every scene made in this process; class-wide state keyed to a run uses it.
  uint64_t RunId() const { return runId_; }

  // --- objects ---
  /// A new active object under `parent` (nullptr: a root), as its last child.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// Marks the object and its subtree; they go at the end of the frame. Twice is harmless.
  void Destroy(GameObject* object);
  /// Deep copy of `original` under `parent`, handles inside the subtree re-pointed at the
  /// copy. The copy keeps the original's active flag; Awake runs only once it is active.
  GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr,
                          bool keepWorldPosition = false);
  /// Keeps a root object (and its subtree) across LoadScene.
  void DontDestroyOnLoad(GameObject* object);
  /// Destroys every object not kept across loads (at once), then builds the new scene.
  void LoadScene(const std::function<void(Scene&)>& build);

  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
  int CountWithTag(const std::string& tag) const;
  GameObject* FindByName(const std::string& name) const;
  /// The first active object (depth first from the roots) with a component of type T.
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    Walk([&](GameObject* o) {
      if (found || !o->ActiveInHierarchy()) return;
      found = o->GetComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    Walk([&](GameObject* o) {
      if (!o->ActiveInHierarchy()) return;
      for (T* t : o->GetComponents<T>()) out.push_back(t);
    });
    return out;
  }
  /// Every live object, depth first in tree order.
  void Walk(const std::function<void(GameObject*)>& visit) const;
  const std::vector<ObjectRef>& Roots() const { return roots_; }
  GameObject* Resolve(uint32_t index, uint32_t generation) const {
    if (index >= objectSlots_.size()) return nullptr;
    const ObjectSlot& slot = objectSlots_[index];
    return slot.generation == generation ? slot.object.get() : nullptr;
  }
  Component* ResolveComponent(uint32_t index, uint32_t generation) const {
    if (index >= componentSlots_.size()) return nullptr;
    const ComponentSlot& slot = componentSlots_[index];
    return slot.generation == generation ? slot.component : nullptr;
  }
  int ObjectCount() const { return liveObjects_; }

  // --- frame loop ---
  /// Runs one frame of `seconds` (unscaled).
  void Tick(double seconds);
  /// Runs frames of a fixed step until `seconds` of unscaled time have passed.
  void RunFor(double seconds, double step = 1.0 / 60.0);
  void RunFrames(int frames, double step = 1.0 / 60.0);
  /// Moves the clock on without running a frame: a loop that slept until the next due time
  /// skips the slept time, so the frame that follows still steps as little as a normal one.
  void SkipTime(double unscaledSeconds) { clock.Skip(unscaledSeconds); }

  // --- sleeping between frames ---
  /// Something moves (a tween, a spring, particles): the next frame is wanted at once.
  void RequestFrame() { frameRequested_ = true; }
  /// Something moves gently (a pulse): a frame is wanted within `seconds`, not at once.
  void RequestFrameWithin(double seconds) { frameWithin_ = std::min(frameWithin_, seconds); }
  /// The soonest such wish since this frame began (infinity: none).
  double FrameWantedWithin() const { return frameWithin_; }
  /// Something watches the real clock (a notification check, a timer): a frame is due within
  /// `unscaledSeconds`, hidden or not. Asked again by every frame that still waits for it.
  void RequestWakeWithin(double unscaledSeconds) { wakeWithin_ = std::min(wakeWithin_, std::max(0.0, unscaledSeconds)); }
  /// Whether this frame (or what ran since) asked for the next one: a request, an object
  /// switched on, a component added or an object destroyed.
  bool FrameRequested() const { return frameRequested_; }
  /// Unscaled seconds until the next delayed call, timed routine or wake wish is due (0: a
  /// routine waits for the next frame; infinity: nothing is scheduled, or scaled time stands
  /// still and nothing watches the real clock).
  double SecondsUntilDue() const;
  /// Whether a routine waits for the end of this frame (it will read what was drawn).
  bool EndOfFrameAwaited() const;
  FrameClock clock;
  InputState input;
  /// The phases of a frame; end-of-frame routines wait for `EndOfFrame`.
  enum class Phase { Idle, Input, Update, Timers, LateUpdate, Draw, EndOfFrame, Flush, Present };

  void AddSystem(std::unique_ptr<FrameSystem> system);
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // --- application ---
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  /// OnApplicationQuit on every component, then everything is destroyed.
  void Shutdown();

  // --- used by the engine's own classes ---
  void ScheduleCall(Component* owner, std::function<void(Component*)> call, double seconds);
  int PendingCalls(const Component* owner) const;
  void CancelCalls(const Component* owner);
  void StartRoutine(Component* owner, Routine routine);
  void StopRoutines(const Component* owner);
  int RunningRoutines(const Component* owner) const;
  uint64_t PhaseStamp() const { return phaseStamp_; }
  void RegisterComponent(Component* component);
  /// Something that decides which components run changed: an object switched, linked,
  /// unlinked or torn down, a component added, woken or switched. The kept list is made again.
  /// Each such change may also move what a layout keeps clear of.
  void TreeChanged() {
    ++treeVersion_;
    placesChanged_ = true;
  }
  /// How many times the screen changed under this scene and its layout followed.
  int ScreenLayoutPasses() const { return layoutPasses_; }
  /// Something a layout keeps clear of moved or changed its size without a screen change (a
  /// slide, a scroll, a panel placing its own buttons): said by the code that moves it. The
  /// layouts that follow places are told once, after LateUpdate and before drawing; switching
  /// objects or components on and off says it by itself (TreeChanged).
  void PlacesChanged() { placesChanged_ = true; }
  /// `component` (`layout` itself) is told ScreenLayout::OnPlacesChanged until it stops.
  void FollowPlaces(Component* component, ScreenLayout* layout);
  void StopFollowingPlaces(const Component* component);
  /// How many times the places changed under a layout that follows them.
  int PlacesPasses() const { return placesPasses_; }
  void Activate(GameObject* object);
  void Deactivate(GameObject* object);

 private:
  // A handle id is a slot of the live-scene table (low bits) and how often that slot has been
  // taken (high bits), so a handle of a gone scene never resolves in its slot's next scene.
  static constexpr uint32_t kHandleSlotBits = 12;
  static constexpr uint32_t kHandleSlotMask = (1u << kHandleSlotBits) - 1;
  static inline std::vector<Scene*> liveScenes_;
  static inline std::vector<uint32_t> liveSceneUses_;
  uint32_t handleId_ = 0;
  uint64_t runId_;
  friend class GameObject;
  struct ObjectSlot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  struct ComponentSlot {
    Component* component = nullptr;
    uint32_t generation = 1;
  };
  struct PendingCall {
    Ref<Component> owner;
    std::function<void(Component*)> call;
    double due;
    uint64_t sequence;
  };
  struct RunningRoutine {
    Ref<Component> owner;
    Routine::Handle handle;
  };

  GameObject* NewObject(std::string name);
  void LinkChild(GameObject* parent, GameObject* child);
  void UnlinkChild(GameObject* child);
  void AwakeAndEnable(GameObject* object);
  void DisableTree(GameObject* object);
  void FlushDestroyed();
  void FreeTree(GameObject* object);
  void FreeComponentSlot(Component* component);
  GameObject* CopyTree(const GameObject* original, class CopyContext& ctx);
  // The woken, enabled components of active objects in tree order, kept between frames and
  // made again only after the tree changed. The raw pointer is used while the tree has not
  // changed since the list was made; once it has, each entry is resolved and checked again.
  struct LiveComponent {
    Component* component;
    Ref<Component> ref;
  };
  const std::vector<LiveComponent>& ActiveComponents();
  void CollectActive(GameObject* object, std::vector<LiveComponent>& out) const;
  template <class Step>
  void RunOnActive(Step step);
  void TakeHandleId();
  void GiveBackHandleId();
  void RunDueCalls();
  void LayOutForScreen();
  void FollowChangedPlaces();
  void ResumeRoutines(bool endOfFrame);
  void Resume(Routine::Handle handle);

  // The screen's drawable size the layout last followed.
  int laidOutWidth_ = 0, laidOutHeight_ = 0;
  int layoutPasses_ = 0;
  struct PlaceFollower {
    Ref<Component> component;
    ScreenLayout* layout = nullptr;
  };
  std::vector<PlaceFollower> placeFollowers_;
  bool placesChanged_ = false;
  int placesPasses_ = 0;
  std::vector<ObjectSlot> objectSlots_;
  std::vector<uint32_t> freeObjectSlots_;
  std::vector<ComponentSlot> componentSlots_;
  std::vector<uint32_t> freeComponentSlots_;
  std::vector<ObjectRef> roots_;
  std::vector<ObjectRef> destroyQueue_;
  std::vector<PendingCall> calls_;
  std::vector<RunningRoutine> routines_;
  std::vector<Routine::Handle> resuming_;
  std::vector<Routine::Handle> cancelled_;
  std::vector<std::unique_ptr<FrameSystem>> systems_;
  std::vector<LiveComponent> active_;
  uint64_t activeVersion_ = 0;
  uint64_t treeVersion_ = 1;
  uint64_t callSequence_ = 0;
  uint64_t phaseStamp_ = 1;
  int liveObjects_ = 0;
  Phase phase_ = Phase::Idle;
  bool quitRequested_ = false;
  double ScheduledSecondsUntilDue() const;
  bool frameRequested_ = true;
  double frameWithin_ = std::numeric_limits<double>::infinity();
  double wakeWithin_ = std::numeric_limits<double>::infinity();
  bool shuttingDown_ = false;
  Scene* previousCurrent_ = nullptr;
};
