#pragma once
// The re-pointing of one subtree copy: it maps each original object and component to its
// copy, then walks the copied components' own handles (their VisitHandles) and re-points
// those that aimed inside the original at the copy; the others stay as they are. It keeps no
// handle's address, so a component may build its lists however it likes while it is cloned.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/HandleVisitor.h"

class Component;

class CopyContext : private HandleVisitor {
 public:
  /// A copy of objects of the scene `fromScene` into the scene `toScene` (handle ids).
  CopyContext(uint32_t fromScene, uint32_t toScene) : fromScene_(fromScene), toScene_(toScene) {}

  void MapObject(uint32_t oldIndex, uint32_t oldGen, uint32_t newIndex, uint32_t newGen);
  void MapComponent(uint32_t oldIndex, uint32_t oldGen, uint32_t newIndex, uint32_t newGen);
  /// A clone to re-point, with the handle copies its Clone made.
  void AddClone(Component* clone, uint32_t handlesCopied) { clones_.push_back({clone, handlesCopied}); }
  /// Re-points the clones' handles. A clone that copied more handles than it shows has
  /// forgotten one in its VisitHandles: that one still points at the original, and the log
  /// names the class.
  void Remap();

 private:
  struct Slot {
    uint32_t index, generation;
  };
  struct Clone {
    Component* component;
    uint32_t handlesCopied;
  };
  using Table = std::unordered_map<uint64_t, Slot>;
  static uint64_t Key(uint32_t index, uint32_t gen) { return (uint64_t(index) << 32) | gen; }
  void VisitObject(ObjectRef& handle) override { Repoint(handle, objects_); }
  void VisitComponent(HandleBase& handle) override { Repoint(handle, components_); }
  void Repoint(HandleBase& handle, const Table& table);

  uint32_t fromScene_, toScene_;
  uint32_t visited_ = 0;
  Table objects_;
  Table components_;
  std::vector<Clone> clones_;
};
