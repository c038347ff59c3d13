#pragma once
// Handles to scene objects and components: the scene they were made in, a slot index and a
// generation, so a handle resolves in its own scene to its target or, once the target or the
// scene is gone, to nothing -- never to freed memory, never to another scene's object.
#include <cstdint>
#include <type_traits>

class GameObject;
class Component;

namespace handle_copies {
// Handle copies made on this thread (it wraps): a template copy compares the copies each
// component's Clone made with the handles its VisitHandles shows, so a forgotten one is named.
extern constinit thread_local uint32_t count;
}  // namespace handle_copies

class HandleBase {
 public:
  HandleBase(const HandleBase& other) noexcept
      : index_(other.index_), generation_(other.generation_), scene_(other.scene_) {
    ++handle_copies::count;
  }
  HandleBase& operator=(const HandleBase& other) noexcept {
    index_ = other.index_;
    generation_ = other.generation_;
    scene_ = other.scene_;
    ++handle_copies::count;
    return *this;
  }
  HandleBase(HandleBase&&) noexcept = default;
  HandleBase& operator=(HandleBase&&) noexcept = default;
  ~HandleBase() = default;

  uint32_t Index() const { return index_; }
  uint32_t Generation() const { return generation_; }
  /// The handle id of the scene it resolves in (Scene::HandleId), 0 when null.
  uint32_t SceneId() const { return scene_; }
  bool IsNull() const { return generation_ == 0; }

 protected:
  HandleBase() = default;
  HandleBase(uint32_t scene, uint32_t index, uint32_t generation)
      : index_(index), generation_(generation), scene_(scene) {}

  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 means null
  uint32_t scene_ = 0;

  friend class CopyContext;
};

// Handle to a scene object.
class ObjectRef : public HandleBase {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(const GameObject* object);

  /// The object, or nullptr once it has been freed (pending destruction still resolves).
  GameObject* Get() const;
  GameObject* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ObjectRef& o) const {
    return index_ == o.index_ && generation_ == o.generation_ && scene_ == o.scene_;
  }

  static ObjectRef FromSlot(uint32_t scene, uint32_t index, uint32_t generation) {
    ObjectRef r;
    r.scene_ = scene;
    r.index_ = index;
    r.generation_ = generation;
    return r;
  }
};

Component* ResolveComponentHandle(uint32_t scene, uint32_t index, uint32_t generation);
void ComponentSlotOf(const Component* component, uint32_t& scene, uint32_t& index, uint32_t& generation);

// Handle to a component of type T (or a base of it).
template <class T>
class Ref : public HandleBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* component) {
    if (component) ComponentSlotOf(component, scene_, index_, generation_);
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : HandleBase(other) {}

  /// The component, or nullptr once it has been freed.
  T* Get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(ResolveComponentHandle(scene_, index_, generation_));
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const {
    return index_ == o.index_ && generation_ == o.generation_ && scene_ == o.scene_;
  }

 private:
  template <class U>
  friend class Ref;
};
