/*
 * Pages by cell height: item 3 of 100-unit cells gives -300, which MoveBy subtracts, raising the
 * panel 300.
 */
#include "platform/ui/MyScrollViewVertical.h"

#include "platform/ui/UIGrid.h"

Vector3 MyScrollViewVertical::PageTarget(int scrolled) const {
  UIGrid* g = grid.Get();
  return Vector3{0, g ? -g->cellHeight * float(scrolled) : 0.0f, 0};
}

void MyScrollViewVertical::VisitHandles(HandleVisitor& visit) {
  PagedScrollView::VisitHandles(visit);
}
