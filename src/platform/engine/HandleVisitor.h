#pragma once
// How a component shows the handles it holds: its VisitHandles passes each of them (or the
// containers and bindings that hold them) to the visitor, which a template copy uses to
// re-point the handles that aimed inside the original at the copy.
//
//   void Panel::VisitHandles(HandleVisitor& visit) { BasePanel::VisitHandles(visit); visit(button, items, onClick); }
#include <map>
#include <vector>

#include "platform/engine/Handle.h"

class HandleVisitor {
 public:
  virtual ~HandleVisitor() = default;

  template <class... Held>
  void operator()(Held&... held) {
    (Visit(held), ...);
  }

 protected:
  virtual void VisitObject(ObjectRef& handle) = 0;
  virtual void VisitComponent(HandleBase& handle) = 0;

 private:
  void Visit(ObjectRef& handle) { VisitObject(handle); }
  template <class T>
  void Visit(Ref<T>& handle) {
    VisitComponent(handle);
  }
  template <class T>
  void Visit(std::vector<T>& list) {
    for (T& item : list) Visit(item);
  }
  template <class K, class T, class C, class A>
  void Visit(std::map<K, T, C, A>& table) {
    for (auto& entry : table) Visit(entry.second);
  }
  // Anything that shows its own handles: a Binding, a struct of the component's.
  template <class T>
    requires requires(T& held, HandleVisitor& visitor) { held.VisitHandles(visitor); }
  void Visit(T& held) {
    held.VisitHandles(*this);
  }
};
