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
  /// Whether `nameOrPath` names `object` (its name, with the path's earlier segments above it).
  static bool Names(const GameObject& object, const std::string& nameOrPath);
  /// World bounds of the object's collider, else of its widget; nothing when it has neither.
  static std::optional<Rect> WorldBounds(const GameObject& object);
  /// Where a tap on the object lands: the middle of its WorldBounds.
  static std::optional<Vector2> TapPoint(const GameObject& object);
  /// Where `tap nameOrPath` lands; nothing, with the reason in `why`, when no active object
  /// is called so or it has nothing to tap.
  static std::optional<Vector2> TapPoint(const Scene& scene, const std::string& nameOrPath, std::string& why);
  /// The window pixel (origin at the bottom-left corner) under a point of the screen, as the
  /// pointer reports it beside its position.
  static Vector2 PixelOf(Vector2 position);
  /// The object's path from its root ("MainMenu/Buttons/Play").
  static std::string PathOf(const GameObject& object);
};
