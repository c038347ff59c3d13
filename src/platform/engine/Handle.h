#pragma once
// Handles to scene objects and components: a slot index plus a generation, so a handle
// resolves to its target or, once the target is gone, to nothing -- never to freed memory.
#include <cstdint>
#include <type_traits>

class GameObject;
class Component;

class HandleBase {
 public:
  enum class Kind : uint8_t { Object, Component };

  HandleBase(const HandleBase& other);
  HandleBase& operator=(const HandleBase& other);
  ~HandleBase() = default;

  uint32_t Index() const { return index_; }
  uint32_t Generation() const { return generation_; }
  bool IsNull() const { return generation_ == 0; }

 protected:
  explicit HandleBase(Kind kind) : kind_(kind) {}
  HandleBase(Kind kind, uint32_t index, uint32_t generation)
      : index_(index), generation_(generation), kind_(kind) {}

  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 means null
  Kind kind_;

  friend class CopyContext;
};

// Handle to a scene object.
class ObjectRef : public HandleBase {
 public:
  ObjectRef() : HandleBase(Kind::Object) {}
  ObjectRef(std::nullptr_t) : HandleBase(Kind::Object) {}
  ObjectRef(const GameObject* object);
  ObjectRef(const ObjectRef&) = default;
  ObjectRef& operator=(const ObjectRef&) = default;

  /// The object, or nullptr once it has been freed (pending destruction still resolves).
  GameObject* Get() const;
  GameObject* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return index_ == o.index_ && generation_ == o.generation_; }

  static ObjectRef FromSlot(uint32_t index, uint32_t generation) {
    ObjectRef r;
    r.index_ = index;
    r.generation_ = generation;
    return r;
  }
};

Component* ResolveComponentSlot(uint32_t index, uint32_t generation);
void ComponentSlotOf(const Component* component, uint32_t& index, uint32_t& generation);

// Handle to a component of type T (or a base of it).
template <class T>
class Ref : public HandleBase {
 public:
  Ref() : HandleBase(Kind::Component) {}
  Ref(std::nullptr_t) : HandleBase(Kind::Component) {}
  Ref(const T* component) : HandleBase(Kind::Component) {
    if (component) ComponentSlotOf(component, index_, generation_);
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : HandleBase(other) {}
  Ref(const Ref&) = default;
  Ref& operator=(const Ref&) = default;

  /// The component, or nullptr once it has been freed.
  T* Get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(ResolveComponentSlot(index_, generation_));
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }

 private:
  template <class U>
  friend class Ref;
};
