/*
 * Flattens the scene tree into widgets to draw, objects to hit and a chain of clip windows. Visit
 * takes its context by value, so a panel's depth, alpha and clip reach its descendants but not its
 * siblings. Only the widget list is sorted; the object list stays in tree order, so its readers
 * compare keys. Clip numbers index the list of the latest Collect.
 */
#include "platform/ui/UIOrder.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

void UIOrder::Collect(const Scene& scene) {
  entries_.clear();
  objects_.clear();
  clips_.clear();
  treeIndex_ = 0;
  for (const ObjectRef& root : scene.Roots())
    if (GameObject* o = root.Get()) Visit(o, {});
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

void UIOrder::Visit(GameObject* o, Context ctx) {
  if (!o->ActiveSelf()) return;
  int tree = treeIndex_++;
  bool first = true;
  for (const auto& component : o->Components()) {
    const auto* p = ComponentAs<const UIPanel>(component.get());
    if (!p) continue;
    if (first) {
      ctx.panelDepth = p->depth;
      ctx.panelIndex = tree;
      first = false;
    }
    ctx.alpha *= p->alpha;
    // A disabled panel still counts for depth and alpha; it just clips nothing.
    if (p->Enabled() && p->Clips()) {
      clips_.push_back({p, ctx.clip});
      ctx.clip = static_cast<int>(clips_.size()) - 1;
    }
  }
  int queue = Renderer::QueueOf(o);
  UIOrderKey objectKey{queue, ctx.panelDepth, ctx.panelIndex, 0, tree, 0};
  bool keyed = false;
  int componentIndex = 0;
  for (const auto& c : o->Components()) {
    auto* w = ComponentAs<UIWidget>(c.get());
    if (!w) continue;
    UIOrderKey key{queue, ctx.panelDepth, ctx.panelIndex, w->depth, tree, componentIndex++};
    if (!keyed) {
      objectKey = key;  // a collider takes the order of the first widget on its object
      keyed = true;
    }
    if (w->Enabled()) entries_.push_back({w, key, ctx.alpha, ctx.clip});
  }
  objects_.push_back({o, objectKey, ctx.clip});
  for (const ObjectRef& child : o->Children())
    if (GameObject* c = child.Get()) Visit(c, ctx);
}

bool UIOrder::InsideClips(int clip, float x, float y) const {
  // Nested windows must all contain the point; -1 ends the chain and passes at once.
  for (int i = clip; i >= 0; i = clips_[i].parent)
    if (!clips_[i].panel->WorldClipRect().Contains({x, y})) return false;
  return true;
}
