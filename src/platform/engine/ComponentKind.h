#pragma once
// Whether a component is a T, without a dynamic_cast on every ask: each component's exact
// class gets a small number the first time it is asked, and whether that class is a T is found
// once by a dynamic_cast and remembered for the pair. A known T that derives from Component
// is then reached by a static_cast; an interface beside Component still needs the cast, but
// only on a hit.
#include <atomic>
#include <cstdint>
#include <type_traits>

#include "platform/engine/Component.h"

namespace component_kind {
/// Exact classes numbered past this are answered by a plain dynamic_cast.
inline constexpr uint32_t kRemembered = 512;
enum : uint8_t { kUnknown = 0, kIsNot = 1, kIs = 2 };
template <class T>
struct Answers {
  static inline std::atomic<uint8_t> is[kRemembered];  // indexed by the exact class's number
};
}  // namespace component_kind

template <class T>
T* ComponentAs(Component* c) {
  using Bare = std::remove_cv_t<T>;
  if (!c) return nullptr;
  if constexpr (std::is_same_v<Bare, Component>) {
    return c;
  } else {
    uint32_t kind = c->ExactClassNumber();
    if (kind >= component_kind::kRemembered) return dynamic_cast<Bare*>(c);
    std::atomic<uint8_t>& known = component_kind::Answers<Bare>::is[kind];
    uint8_t answer = known.load(std::memory_order_relaxed);
    if (answer == component_kind::kUnknown) {
      answer = dynamic_cast<Bare*>(c) ? component_kind::kIs : component_kind::kIsNot;
      known.store(answer, std::memory_order_relaxed);
    }
    if (answer == component_kind::kIsNot) return nullptr;
    if constexpr (std::is_base_of_v<Component, Bare>)
      return static_cast<Bare*>(c);
    else
      return dynamic_cast<Bare*>(c);
  }
}

template <class T>
const T* ComponentAs(const Component* c) {
  return ComponentAs<std::remove_cv_t<T>>(const_cast<Component*>(c));
}
