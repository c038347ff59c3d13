/*
 * Re-points the handles inside a copied subtree from the originals to their copies. The maps must
 * be complete before Remap runs, because a handle whose target is not mapped is left unchanged.
 * Remap lets each clone show its handles, then empties the clone list.
 */
#include "platform/engine/CopyContext.h"

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

constinit thread_local uint32_t handle_copies::count = 0;

void CopyContext::MapObject(uint32_t oldIndex, uint32_t oldGen, uint32_t newIndex, uint32_t newGen) {
  objects_[Key(oldIndex, oldGen)] = {newIndex, newGen};
}

void CopyContext::MapComponent(uint32_t oldIndex, uint32_t oldGen, uint32_t newIndex, uint32_t newGen) {
  components_[Key(oldIndex, oldGen)] = {newIndex, newGen};
}

void CopyContext::Repoint(HandleBase& handle, const Table& table) {
  // Counted before the early returns, so a handle that needs no change still counts as shown.
  ++visited_;
  if (handle.generation_ == 0 || handle.scene_ != fromScene_) return;
  auto it = table.find(Key(handle.index_, handle.generation_));
  if (it == table.end()) return;
  handle.index_ = it->second.index;
  handle.generation_ = it->second.generation;
  handle.scene_ = toScene_;
}

void CopyContext::Remap() {
  for (const Clone& clone : clones_) {
    // The count restarts for each clone, so one clone's handles cannot hide another's missing
    // ones.
    visited_ = 0;
    clone.component->VisitHandles(*this);
    if (clone.handlesCopied > visited_)
      Log::Error(std::string("Copy of a ") + clone.component->TypeName() + ": it copied " +
                 std::to_string(clone.handlesCopied) + " handles but its VisitHandles shows " +
                 std::to_string(visited_) + "; the others still point at the original");
  }
  clones_.clear();
}
