/*
 * Steps sideways by grid cell widths and switches each arrow on or off by comparing the list's end
 * items with the arrows' positions. Arrow positions are taken once, in FinishStart, which Start
 * reaches only when it looked up the scroll view itself; otherwise the stored values stand. Item
 * positions are read again on each resetArrows call, through the same Mapped, so both sides
 * compare in one space.
 */
#include "platform/ui/MyScrollView.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/UIGrid.h"

Vector3 MyScrollView::PageTarget(int scrolled) const {
  // Always along x, whatever the arrows watch.
  UIGrid* g = grid.Get();
  return Vector3{g ? g->cellWidth * float(scrolled) : 0.0f, 0, 0};
}

void MyScrollView::FinishStart() {
  if (GameObject* prev = previousArrow.Get()) previousArrowPosition = Mapped(prev->WorldPosition());
  if (GameObject* next = nextArrow.Get()) nextArrowPosition = Mapped(next->WorldPosition());
}

void MyScrollView::resetArrows() {
  UIGrid* g = grid.Get();
  std::vector<GameObject*> items = g ? g->GetChildList() : std::vector<GameObject*>{};
  GameObject* prev = previousArrow.Get();
  GameObject* next = nextArrow.Get();
  if (items.empty()) {
    // Nothing lies beyond an arrow of an empty list.
    if (prev) prev->SetActive(false);
    if (next) next->SetActive(false);
    return;
  }
  firstItemPosition = Mapped(items.front()->WorldPosition());
  lastItemPosition = Mapped(items.back()->WorldPosition());
  bool showPrev, showNext;
  switch (movement) {
    case Movement::Vertical:
      // Larger y counts as further back: a first item at 300 with the arrow at 250 shows it.
      showPrev = firstItemPosition.y > previousArrowPosition.y;
      showNext = lastItemPosition.y < nextArrowPosition.y;
      break;
    case Movement::Horizontal:
      showPrev = firstItemPosition.x < previousArrowPosition.x;
      showNext = lastItemPosition.x > nextArrowPosition.x;
      break;
    default:
      // Other movements leave both arrows as they were.
      return;
  }
  if (prev) prev->SetActive(showPrev);
  if (next) next->SetActive(showNext);
}

void MyScrollView::VisitHandles(HandleVisitor& visit) {
  PagedScrollView::VisitHandles(visit);
  visit(previousArrow, nextArrow);
}
