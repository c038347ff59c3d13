#pragma once
// A scene object: name, tag, layer, active flag, ordered children, a transform and components.
// The scene owns it; everything else holds an ObjectRef.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentKind.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class Scene;

class GameObject {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::One();

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  ObjectRef Ref() const { return ObjectRef::FromSlot(sceneHandleId_, slotIndex_, slotGeneration_); }
  Scene& OwnerScene() const { return *scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  /// Active itself and in every ancestor, and not being torn down.
  bool ActiveInHierarchy() const;
  /// Switching on runs Awake (once) and OnEnable in the subtree; off runs OnDisable.
  void SetActive(bool active);
  /// Destroy was called on it or an ancestor; it still reads normally until the frame ends.
  bool IsPendingDestroy() const { return pendingDestroy_; }

  ObjectRef Parent() const { return parent_; }
  GameObject* ParentObject() const { return parent_.Get(); }
  const std::vector<ObjectRef>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* Child(int index) const;
  /// Moves under `parent` (nullptr: to the root), as the last child.
  void SetParent(GameObject* parent, bool keepWorldPosition = false);
  /// The first descendant (depth first) with that name, or nullptr; "a/b" walks a path.
  GameObject* FindChild(const std::string& nameOrPath) const;
  /// Whether `ancestor` is this object or one of its parents.
  bool IsDescendantOf(const GameObject* ancestor) const;

  Affine2D LocalMatrix() const;
  Affine2D LocalToWorld() const;
  Vector3 WorldPosition() const;
  void SetWorldPosition(Vector3 world);
  float LocalRotationZ() const { return localRotation.EulerZ(); }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    return out;
  }
  /// On this object or the nearest ancestor.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  /// On this object or the first descendant, depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = true) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_) {
      GameObject* c = child.Get();
      if (!c || (!includeInactive && !c->ActiveInHierarchy())) continue;
      if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  GameObject(Scene* scene, uint32_t sceneHandleId) : scene_(scene), sceneHandleId_(sceneHandleId) {}
  void Attach(std::unique_ptr<Component> component);

  Scene* scene_;
  uint32_t sceneHandleId_;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
  bool tearingDown_ = false;
  bool keepAcrossLoads_ = false;
  ObjectRef parent_;
  std::vector<ObjectRef> children_;
  std::vector<std::unique_ptr<Component>> components_;
  uint32_t slotIndex_ = 0;
  uint32_t slotGeneration_ = 0;
  friend class ObjectRef;
};
