#pragma once
// A paged list that focus turns the page of when it moves past the list's edge.
#include "platform/engine/Handle.h"

class FocusPager {
 public:
  virtual ~FocusPager() = default;
  /// Whether the list pages up and down (otherwise left and right).
  virtual bool PagesVertically() const = 0;
  /// Turns a page forward (+1) or back (-1) and gives the item focus goes to (the new page's
  /// first forward, its last back); empty when there is no page that way.
  virtual ObjectRef PageForFocus(int direction) = 0;
};
