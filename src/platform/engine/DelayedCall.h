#pragma once
// Calls a component's method after a delay in scaled seconds. Calls do not cancel each
// other; a call whose component is gone is dropped; calls scheduled while calls fire wait
// for the next frame.
#include <functional>

#include "platform/engine/Component.h"

class DelayedCall {
 public:
  template <class T>
  static void Schedule(T* component, void (T::*method)(), double seconds) {
    ScheduleRaw(component, [method](Component* c) { (static_cast<T*>(c)->*method)(); }, seconds);
  }
  /// Number of calls still waiting for this component.
  static int Pending(const Component* component);

 private:
  // Untyped, so that only a method of the component itself can be scheduled.
  static void ScheduleRaw(Component* owner, std::function<void(Component*)> call, double seconds);
};
