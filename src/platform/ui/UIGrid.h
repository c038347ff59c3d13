#pragma once
// Lays the object's children out in cells: the first at (0,0), the next to the right
// (+cellWidth) or below (-cellHeight), a new line after maxPerLine (0: one line).
#include <vector>

#include "platform/engine/Component.h"

class UIGrid : public Component {
  DECLARE_COMPONENT(UIGrid)
 public:
  enum class Arrangement { Horizontal, Vertical };

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200, cellHeight = 200;
  int maxPerLine = 0;
  /// Switched-off children take no cell.
  bool hideInactive = true;
  /// Set to lay out again on the next frame.
  bool repositionNow = false;

  void Reposition();
  /// The children that take a cell, in order.
  std::vector<GameObject*> GetChildList() const;

  void Start() override { Reposition(); }
  void Update() override;
};
