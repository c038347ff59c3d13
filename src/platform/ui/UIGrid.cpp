/*
 * Places the object's children in cells by overwriting their local x and y in child order. A
 * layout runs on Reposition, or in the next Update after repositionNow is set.
 */
#include "platform/ui/UIGrid.h"

#include "platform/engine/GameObject.h"

std::vector<GameObject*> UIGrid::GetChildList() const {
  std::vector<GameObject*> list;
  GameObject* o = gameObject();
  if (!o) return list;
  for (const ObjectRef& ref : o->Children()) {
    GameObject* c = ref.Get();
    if (c && !c->IsPendingDestroy() && (!hideInactive || c->ActiveSelf())) list.push_back(c);
  }
  return list;
}

void UIGrid::Reposition() {
  repositionNow = false;
  int index = 0;
  for (GameObject* c : GetChildList()) {
    int along = maxPerLine > 0 ? index % maxPerLine : index;
    int line = maxPerLine > 0 ? index / maxPerLine : 0;
    float z = c->localPosition.z;
    if (arrangement == Arrangement::Horizontal)
      c->localPosition = {along * cellWidth, -line * cellHeight, z};
    else
      c->localPosition = {line * cellWidth, -along * cellHeight, z};
    ++index;
  }
}

void UIGrid::Update() {
  if (repositionNow) Reposition();
}

void UIGrid::VisitHandles(HandleVisitor&) {}
