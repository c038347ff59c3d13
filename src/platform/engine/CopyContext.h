#pragma once
// While a subtree is copied, every handle copied inside a component records itself here so
// the copy can re-point the handles that aimed inside the original subtree at the new one.
#include <cstdint>
#include <unordered_map>
#include <vector>

class HandleBase;

class CopyContext {
 public:
  CopyContext();
  ~CopyContext();
  CopyContext(const CopyContext&) = delete;
  CopyContext& operator=(const CopyContext&) = delete;

  /// The copy in progress on this thread, or nullptr.
  static CopyContext* Active();

  void Record(HandleBase* handle) { handles_.push_back(handle); }
  void MapObject(uint32_t oldIndex, uint32_t oldGen, uint32_t newIndex, uint32_t newGen);
  void MapComponent(uint32_t oldIndex, uint32_t oldGen, uint32_t newIndex, uint32_t newGen);
  /// Re-points every recorded handle whose target was copied; the others stay as they are.
  void Remap();

 private:
  struct Slot {
    uint32_t index, generation;
  };
  static uint64_t Key(uint32_t index, uint32_t gen) { return (uint64_t(index) << 32) | gen; }
  std::vector<HandleBase*> handles_;
  std::unordered_map<uint64_t, Slot> objects_;
  std::unordered_map<uint64_t, Slot> components_;
  CopyContext* previous_;
};
