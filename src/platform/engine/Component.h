#pragma once
// Base of every component. The engine calls its steps at fixed moments:
// Awake (creation: the first time its object is active), OnEnable (switch-on), Start (first
// frame, once, before the first Update), Update (every frame), LateUpdate (after delayed calls
// and routines: tweens and layout), OnDisable (switch-off), OnDestroy (destruction, only after
// Awake ran) and OnApplicationQuit.
#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/HandleVisitor.h"

class GameObject;
class Routine;

class Component {
 public:
  Component() = default;
  // A copy takes the settings, never the lifecycle state, the object or the slot of the original.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// A fresh copy of this component with the same settings (used when copying a subtree).
  virtual std::unique_ptr<Component> Clone() const = 0;
  /// The class name, as written in the code ("GameManager").
  virtual const char* TypeName() const = 0;
  /// Shows the visitor every handle this component holds (a copy re-points them). Every
  /// class declared with DECLARE_COMPONENT defines its own and visits its base's too.
  virtual void VisitHandles(HandleVisitor&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

  GameObject* gameObject() const { return owner_.Get(); }
  ObjectRef Object() const { return owner_; }

  bool Enabled() const { return enabled_; }
  /// Disabling stops the every-frame steps; enabling resumes them (and runs Start if due).
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in its hierarchy.
  bool IsActiveAndEnabled() const;

  /// Runs the routine to its first wait now, then once per frame while this component lives.
  void StartRoutine(Routine routine);
  /// Asks for the next frame at once: called every frame while something animates, so a
  /// loop that sleeps when nothing moves keeps this moving smoothly.
  /// `within` > 0: a gentle movement that looks the same at a lower frame rate.
  void RequestNextFrame(double within = 0) const;
  /// For a component that watches the real clock in Update: a frame is due in `seconds` of
  /// real time, even while the window is hidden. Ask again every frame it still waits.
  void WakeWithin(double seconds) const;

  bool HasStarted() const { return started_; }
  /// A small number for this object's exact class, the same for every object of that class
  /// (ComponentAs remembers its answers by it). Found once per object.
  uint32_t ExactClassNumber() const {
    if (exactClass_ == 0) exactClass_ = NumberOfClass(*this);
    return exactClass_;
  }

 private:
  static uint32_t NumberOfClass(const Component& component);

  friend class GameObject;
  friend class Scene;
  ObjectRef owner_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  uint32_t slotScene_ = 0;
  uint32_t slotIndex_ = 0;
  uint32_t slotGeneration_ = 0;
  mutable uint32_t exactClass_ = 0;  // 0: not asked yet
  friend void ComponentSlotOf(const Component*, uint32_t&, uint32_t&, uint32_t&);
};

// Declares the copy and type-name plumbing of a concrete component class. The class must
// define VisitHandles, even when it holds no handle; without it the link fails with
// "undefined reference to `vtable for T'":
//   void Panel::VisitHandles(HandleVisitor& visit) { visit(button, onClick); }
#define DECLARE_COMPONENT(T)                                                                 \
 public:                                                                                      \
  std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(*this); } \
  const char* TypeName() const override { return #T; }                                     \
  static const char* StaticTypeName() { return #T; }                                         \
  void VisitHandles(HandleVisitor& visit) override;                                          \
                                                                                              \
 private:
