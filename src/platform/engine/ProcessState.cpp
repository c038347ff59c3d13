#include "platform/engine/ProcessState.h"

#include <mutex>

namespace {
// Never destroyed: a line logged while the process's statics go still finds its part.
std::mutex& SlotsMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}
}  // namespace

std::vector<std::unique_ptr<ProcessState::AnySlot>>& ProcessState::Slots() {
  static auto* slots = new std::vector<std::unique_ptr<AnySlot>>;
  return *slots;
}

void ProcessState::Keep(std::unique_ptr<AnySlot> slot) {
  std::lock_guard lock(SlotsMutex());
  Slots().push_back(std::move(slot));
}

void ProcessState::Reset() {
  std::vector<AnySlot*> slots;
  {
    std::lock_guard lock(SlotsMutex());
    for (auto& slot : Slots()) slots.push_back(slot.get());
  }
  // Unlocked: what a part lets go of may make a part of its own on the way out. Newest first,
  // as a part made later may still use an older one while it goes.
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) (*it)->Reset();
}
