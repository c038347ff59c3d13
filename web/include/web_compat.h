// Included first in every file of the browser build: what emscripten 3.1.6's libc++ lacks of
// C++20 and the game uses.
#pragma once
#ifdef __cplusplus
#include <version>
#if !defined(__cpp_lib_bit_cast)
#include <bit>
#include <type_traits>
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
#endif

// A page's memory never goes back to the browser, so glibc's trim has nothing to do there.
#include <stddef.h>
static inline int malloc_trim(size_t) { return 0; }
