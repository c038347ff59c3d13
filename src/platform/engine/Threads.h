#pragma once
// Whether this build can start threads. A web page without cross-origin isolation has none,
// so there the workers run their jobs inline on the frame thread and parallel loops run on
// one thread (UsableCores is 1).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif
