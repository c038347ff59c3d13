#pragma once
// A button binding as data: a handle to a component, one of its methods and an optional
// bound argument. Copying a template re-points the handle (and an object argument) at the
// copy; invoking it after the component is gone does nothing.
#include <functional>
#include <string>
#include <variant>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleVisitor.h"

class Binding {
 public:
  using Argument = std::variant<std::monostate, std::string, ObjectRef, int>;

  Binding() = default;

  template <class T>
  static Binding Of(T* target, void (T::*method)()) {
    return Binding(target, [method](Component* c, const Argument&) { (static_cast<T*>(c)->*method)(); }, {});
  }
  template <class T>
  static Binding Of(T* target, void (T::*method)(const std::string&), std::string arg) {
    return Binding(target, [method](Component* c, const Argument& a) {
      (static_cast<T*>(c)->*method)(std::get<std::string>(a));
    }, Argument(std::move(arg)));
  }
  template <class T>
  static Binding Of(T* target, void (T::*method)(std::string), std::string arg) {
    return Binding(target, [method](Component* c, const Argument& a) {
      (static_cast<T*>(c)->*method)(std::get<std::string>(a));
    }, Argument(std::move(arg)));
  }
  template <class T>
  static Binding Of(T* target, void (T::*method)(int), int arg) {
    return Binding(target, [method](Component* c, const Argument& a) {
      (static_cast<T*>(c)->*method)(std::get<int>(a));
    }, Argument(arg));
  }
  template <class T>
  static Binding Of(T* target, void (T::*method)(GameObject*), GameObject* arg) {
    return Binding(target, [method](Component* c, const Argument& a) {
      (static_cast<T*>(c)->*method)(std::get<ObjectRef>(a).Get());
    }, Argument(ObjectRef(arg)));
  }

  /// Calls the bound method; nothing when unbound or when the component is gone.
  void Invoke() const {
    if (!call_) return;
    if (Component* c = target_.Get()) call_(c, argument_);
  }
  Component* Target() const { return target_.Get(); }
  void VisitHandles(HandleVisitor& visit) {
    visit(target_);
    if (auto* object = std::get_if<ObjectRef>(&argument_)) visit(*object);
  }

 private:
  Binding(Component* target, std::function<void(Component*, const Argument&)> call, Argument arg)
      : target_(target), call_(std::move(call)), argument_(std::move(arg)) {}
  Ref<Component> target_;
  std::function<void(Component*, const Argument&)> call_;
  Argument argument_;
};
