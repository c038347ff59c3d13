/*
 * Keeps one process-wide callback in an atomic, so any thread can call it.
 */
#include "platform/engine/LoopWake.h"

#include <atomic>

namespace {
std::atomic<LoopWake::Waker> installed{nullptr};
}

void LoopWake::Install(Waker waker) { installed.store(waker); }

void LoopWake::Notify() {
  if (Waker waker = installed.load()) waker();
}
