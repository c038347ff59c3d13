#pragma once
// Remembers which item a burger layer was made from. The picture's own name says the same,
// but a layer whose picture is missing still has to count as what it was.
#include <string>

#include "platform/engine/Component.h"

class BurgurLayer : public Component {
  DECLARE_COMPONENT(BurgurLayer)
 public:
  std::string itemName;
};

inline void BurgurLayer::VisitHandles(HandleVisitor&) {}
