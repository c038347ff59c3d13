/*
 * Each frame places the ring on the first strip button that is on and whose shelf is on too, or
 * hides it when there is none.
 */
#include "building/OpenCategoryMark.h"

#include "platform/engine/GameObject.h"

void OpenCategoryMark::VisitHandles(HandleVisitor& visit) { visit(mark, strip, buttons, shelves); }

GameObject* OpenCategoryMark::OpenButton() const {
  for (size_t i = 0; i < buttons.size() && i < shelves.size(); ++i)
    if (GameObject* shelf = shelves[i].Get(); shelf && shelf->ActiveSelf() && buttons[i] && buttons[i]->ActiveSelf())
      return buttons[i].Get();
  return nullptr;
}

void OpenCategoryMark::LateUpdate() {
  GameObject* ring = mark.Get();
  GameObject* row = strip.Get();
  if (!ring || !row) return;
  GameObject* open = OpenButton();
  if (!open) {
    if (ring->ActiveSelf()) ring->SetActive(false);
    return;
  }
  // The button's position is relative to the strip, the ring's to the strip's parent, so the two
  // add up: strip x 100 and button x 30 give 130.
  const Vector3 at = row->localPosition + open->localPosition;
  if (ring->localPosition != at) ring->localPosition = at;
  if (!ring->ActiveSelf()) ring->SetActive(true);
}
