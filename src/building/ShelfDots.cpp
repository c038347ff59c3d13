/*
 * Tests the centre of each dot's item against the clip window every frame and sets the dot's alpha
 * to match, so nothing has to report scrolling.
 */
#include "building/ShelfDots.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"

void ShelfDots::VisitHandles(HandleVisitor& visit) { visit(scroll, grid, dots); }

bool ShelfDots::InView(int index) const {
  GameObject* window = scroll.Get();
  GameObject* items = grid.Get();
  if (!window || !items || index < 0 || index >= items->ChildCount()) return false;
  const UIPanel* clip = window->GetComponent<UIPanel>();
  if (!clip) return false;
  // In the scroll object's own units: moving the content shifts the clip window back.
  const float item = items->localPosition.x + items->Child(index)->localPosition.x;
  // The edge itself counts as outside: with clipCenter.x 100 and clipSize.x 400, centres strictly
  // between -100 and 300 are in view.
  return std::abs(item - clip->clipCenter.x) < clip->clipSize.x * 0.5f;
}

void ShelfDots::LateUpdate() {
  for (size_t i = 0; i < dots.size(); ++i) {
    UISprite* dot = dots[i].Get();
    if (!dot) continue;
    const float alpha = InView(int(i)) ? kLitAlpha : kUnlitAlpha;
    if (dot->Alpha() != alpha) dot->SetAlpha(alpha);
  }
}
