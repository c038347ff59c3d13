#include "platform/engine/CopyContext.h"

#include "platform/engine/Handle.h"

namespace {
thread_local CopyContext* activeContext = nullptr;
}

CopyContext::CopyContext() : previous_(activeContext) { activeContext = this; }
CopyContext::~CopyContext() { activeContext = previous_; }
CopyContext* CopyContext::Active() { return activeContext; }

void CopyContext::MapObject(uint32_t oldIndex, uint32_t oldGen, uint32_t newIndex, uint32_t newGen) {
  objects_[Key(oldIndex, oldGen)] = {newIndex, newGen};
}

void CopyContext::MapComponent(uint32_t oldIndex, uint32_t oldGen, uint32_t newIndex, uint32_t newGen) {
  components_[Key(oldIndex, oldGen)] = {newIndex, newGen};
}

void CopyContext::Remap() {
  for (HandleBase* h : handles_) {
    if (h->generation_ == 0) continue;
    auto& table = h->kind_ == HandleBase::Kind::Object ? objects_ : components_;
    auto it = table.find(Key(h->index_, h->generation_));
    if (it == table.end()) continue;
    h->index_ = it->second.index;
    h->generation_ = it->second.generation;
  }
  handles_.clear();
}

HandleBase::HandleBase(const HandleBase& other)
    : index_(other.index_), generation_(other.generation_), kind_(other.kind_) {
  if (CopyContext* ctx = CopyContext::Active()) ctx->Record(this);
}

HandleBase& HandleBase::operator=(const HandleBase& other) {
  index_ = other.index_;
  generation_ = other.generation_;
  kind_ = other.kind_;
  if (CopyContext* ctx = CopyContext::Active()) ctx->Record(this);
  return *this;
}
