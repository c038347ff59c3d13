#pragma once
// Shows which category is open: a ring under the strip button whose shelf is on, none while
// no shelf is. It follows the buttons wherever the strip's layout puts them.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class OpenCategoryMark : public Component {
  DECLARE_COMPONENT(OpenCategoryMark)
 public:
  ObjectRef mark;                   // a sibling of `strip`, drawn under its buttons
  ObjectRef strip;                  // the strip that holds the category buttons
  std::vector<ObjectRef> buttons;   // a category button ...
  std::vector<ObjectRef> shelves;   // ... and the shelf it opens, at the same index

  void LateUpdate() override;
  /// The button whose shelf is on, or null.
  GameObject* OpenButton() const;
};
