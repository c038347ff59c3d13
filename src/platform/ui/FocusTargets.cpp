/*
 * Works out which controls can take focus and answers questions about them. Collect must run
 * first: it reads the drawing order, then keeps each enabled control that is visible, has its
 * centre on screen and is the topmost collider there. Find, ReadingOrder, Nearest and NewestStart
 * only search that list. The pointers they return point into it, so they must not be kept past the
 * next Collect.
 */
#include "platform/ui/FocusTargets.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/FocusAim.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIWidget.h"

namespace {
// Fainter than this a control is not seen, whatever its collider says.
constexpr float kVisibleAlpha = 0.2f;

const BoxCollider* EnabledCollider(const GameObject& o) {
  for (const BoxCollider* c : o.GetComponents<BoxCollider>())
    if (c->Enabled()) return c;
  return nullptr;
}

bool Takes(const GameObject& o) {
  // When there is a button it decides alone: a disabled one is not made up for by a FocusAim on
  // the same object.
  if (const UIButton* button = o.GetComponent<UIButton>()) return button->Enabled() && button->isEnabled;
  const FocusAim* aim = o.GetComponent<FocusAim>();
  return aim && aim->Enabled();
}
}  // namespace

Rect ColliderWorldRect(const GameObject& object) {
  const BoxCollider* c = object.GetComponent<BoxCollider>();
  return c ? TransformBounds(object.LocalToWorld(), c->LocalBox()) : Rect{};
}

void FocusTargets::Collect(const Scene& scene) {
  order_.Collect(scene);
  targets_.clear();
  // Each object's most visible widget: a button is seen when its picture is.
  std::unordered_map<const GameObject*, float> alpha;
  for (const auto& entry : order_.Entries()) {
    float& a = alpha[entry.widget->gameObject()];
    // A new map entry starts at 0, so the maximum over an object's widgets builds up from there.
    a = std::max(a, entry.alpha * entry.widget->color.a);
  }
  struct Hit {
    const BoxCollider* collider;
    UIOrderKey key;
    int clip;
  };
  std::vector<Hit> colliders;
  for (const auto& info : order_.Objects())
    if (!info.object->IsPendingDestroy())
      for (const BoxCollider* c : info.object->GetComponents<BoxCollider>())
        if (c->Enabled()) colliders.push_back({c, info.key, info.clip});
  // Lowest key first, so the search from the back meets the topmost collider first. The stable
  // sort keeps colliders with equal keys in collected order, the later one counting as on top.
  std::stable_sort(colliders.begin(), colliders.end(), [](const Hit& a, const Hit& b) { return a.key < b.key; });
  const float halfWidth = Screen::VirtualWidth() * 0.5f, halfHeight = Screen::VirtualHeight() * 0.5f;

  for (const auto& info : order_.Objects()) {
    GameObject* o = info.object;
    if (o->IsPendingDestroy() || !Takes(*o) || !EnabledCollider(*o)) continue;
    auto seen = alpha.find(o);
    // An object with no entry in the map has no drawn widget to judge by and is let through.
    if (seen != alpha.end() && seen->second < kVisibleAlpha) continue;
    Rect world = ColliderWorldRect(*o);
    Vector2 centre{world.x + world.width * 0.5f, world.y + world.height * 0.5f};
    // A picture played by position stands where its aim mark is, for taps and neighbours.
    const FocusAim* aim = o->GetComponent<UIButton>() ? nullptr : o->GetComponent<FocusAim>();
    if (aim) centre = aim->Mark();
    // The centre decides: a control that is partly in view but centred past the edge takes no
    // focus.
    if (std::fabs(centre.x) > halfWidth || std::fabs(centre.y) > halfHeight) continue;
    // What a tap at its middle would reach: the last drawn collider there.
    const BoxCollider* top = nullptr;
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it)
      if (it->collider->ContainsWorld(centre) && order_.InsideClips(it->clip, centre.x, centre.y)) {
        // The list holds every enabled collider, not just those of controls, so a plain backdrop
        // can be the one found.
        top = it->collider;
        break;
      }
    // Something else on top at the centre would get the tap, so the control is left out even if
    // its edges are free.
    if (!top || top->gameObject() != o) continue;
    FocusTarget t;
    t.object = o;
    t.world = world;
    t.centre = centre;
    t.key = info.key;
    t.start = o->GetComponent<FocusStart>() != nullptr;
    t.aim = aim != nullptr;
    targets_.push_back(t);
  }
}

const FocusTarget* FocusTargets::Find(const GameObject* object) const {
  for (const FocusTarget& t : targets_)
    if (t.object == object) return &t;
  return nullptr;
}

std::vector<const FocusTarget*> FocusTargets::ReadingOrder(bool rightToLeft) const {
  std::vector<const FocusTarget*> order;
  for (const FocusTarget& t : targets_) order.push_back(&t);
  // Higher y is higher on screen, so this sorts from the top down, and the rows can then be cut
  // off one after another.
  std::stable_sort(order.begin(), order.end(), [](const FocusTarget* a, const FocusTarget* b) { return a->centre.y > b->centre.y; });
  // A row: what lies within half the first one's height of it.
  size_t rowStart = 0;
  // The loop goes one past the end so that the last row is closed and sorted too; the size test
  // comes first and keeps order[i] from being read there. Distances are taken from the row's first
  // target, so a slow slope cannot chain into one row. With a first target 100 high at y = 200,
  // one at 160 joins its row and one at 140 starts the next.
  for (size_t i = 1; i <= order.size(); ++i) {
    const bool rowEnds = i == order.size() || order[rowStart]->centre.y - order[i]->centre.y >
                                                  std::max(24.0f, order[rowStart]->world.height * 0.5f);
    if (!rowEnds) continue;
    // Only this row's slice is sorted, by x, which leaves the order of the rows alone.
    std::stable_sort(order.begin() + long(rowStart), order.begin() + long(i), [&](const FocusTarget* a, const FocusTarget* b) {
      return rightToLeft ? a->centre.x > b->centre.x : a->centre.x < b->centre.x;
    });
    rowStart = i;
  }
  return order;
}

const FocusTarget* FocusTargets::Nearest(Vector2 from, Vector2 direction, const GameObject* except,
                                         bool (*inside)(const FocusTarget&, const void*), const void* context) const {
  const FocusTarget* best = nullptr;
  float bestScore = 0;
  for (const FocusTarget& t : targets_) {
    if (t.object == except || (inside && !inside(t, context))) continue;
    Vector2 d = t.centre - from;
    // The dot product gives the distance in the wanted direction, and the cross product below it
    // the distance to the side. Both are in world units only while the direction has length 1.
    float along = d.x * direction.x + d.y * direction.y;
    float aside = std::fabs(d.x * direction.y - d.y * direction.x);
    // Not that way: behind, level with it, or more to the side than ahead.
    if (along < 8 || aside > along * 2) continue;
    // Distance to the side counts double. Going right, a target 100 ahead and 30 aside scores 160
    // and beats one 60 ahead and 60 aside, which scores 180, though the second is nearer.
    float score = along + aside * 2;
    // On equal scores the target collected first stays.
    if (!best || score < bestScore) best = &t, bestScore = score;
  }
  return best;
}

// The highest key among the start targets wins, so a popup's main action beats that of a screen
// drawn beneath it. Null when no target is marked as a start.
const FocusTarget* FocusTargets::NewestStart() const {
  const FocusTarget* newest = nullptr;
  for (const FocusTarget& t : targets_)
    if (t.start && (!newest || newest->key < t.key)) newest = &t;
  return newest;
}
