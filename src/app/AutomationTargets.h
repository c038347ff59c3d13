#pragma once
// Finds what an automation command names: an active object by name or path, and where it is.
#include <optional>
#include <string>

#include "platform/engine/Math.h"

class GameObject;
class Scene;

class AutomationTargets {
 public:
  /// The first active object (tree order) called `nameOrPath`; "A/B/C" matches a C below a
  /// B below an A, each at any depth, as GameObject::FindChild walks paths from any object.
  static GameObject* Find(const Scene& scene, const std::string& nameOrPath);
  /// World bounds of the object's collider, else of its widget; nothing when it has neither.
  static std::optional<Rect> WorldBounds(const GameObject& object);
  /// The object's path from its root ("MainMenu/Buttons/Play").
  static std::string PathOf(const GameObject& object);
};
