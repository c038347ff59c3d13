#pragma once
// What keyboard and controller focus may land on, found afresh when asked: the enabled
// buttons (and aim pictures) that a tap at their middle would reach, visible and on screen.
// So a popup or a grown-up card, whose backdrop takes every tap meant for what lies under
// it, keeps focus inside itself, and a tile slid out of its shelf's window takes none.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/UIOrder.h"

class GameObject;
class Scene;

struct FocusTarget {
  GameObject* object = nullptr;
  Rect world;      // the collider's world bounds
  Vector2 centre;  // where a tap for it lands
  UIOrderKey key;
  bool start = false;  // the main action of its screen or popup (FocusStart)
  bool aim = false;    // played by position (FocusAim)
};

class FocusTargets {
 public:
  void Collect(const Scene& scene);
  const std::vector<FocusTarget>& All() const { return targets_; }
  const FocusTarget* Find(const GameObject* object) const;
  /// Rows from the top, each from the left (from the right when `rightToLeft`).
  std::vector<const FocusTarget*> ReadingOrder(bool rightToLeft) const;
  /// The nearest target from `from` towards `direction` (a unit step), other than `except`,
  /// among those `inside` accepts (all when empty): within about 60 degrees of the
  /// direction, a target straight that way beating a nearer one off to the side.
  const FocusTarget* Nearest(Vector2 from, Vector2 direction, const GameObject* except,
                             bool (*inside)(const FocusTarget&, const void*) = nullptr,
                             const void* context = nullptr) const;
  /// The start target of the topmost layer.
  const FocusTarget* NewestStart() const;

 private:
  UIOrder order_;
  std::vector<FocusTarget> targets_;
};

/// The world bounds of `object`'s collider (empty when it has none).
Rect ColliderWorldRect(const GameObject& object);
