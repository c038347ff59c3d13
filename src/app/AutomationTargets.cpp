/*
 * Finds scene objects by name or slash-separated path and works out where a tap on them lands. A
 * path's last part is the object's own name, and the earlier parts must appear in order among its
 * ancestors, with gaps allowed. Find applies this rule to the whole scene and Names to one object.
 * TapPoint gives the centre of the bounds, which PixelOf can turn into pixels.
 */
#include "app/AutomationTargets.h"

#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIWidget.h"

namespace {
// Keeps empty parts, so "A//B" gives three and "" gives one. The result is never empty, which
// makes back() valid for the callers.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

// Whether the segments before the last one appear, in order, among the object's ancestors.
bool AncestorsMatch(const GameObject& object, const std::vector<std::string>& parts) {
  // Starts at the part before the last and climbs. For "Menu/Play" on Root/Menu/Panel/Play, Panel
  // is passed over and Menu matches. A lone name starts at -1 and matches at once.
  int want = static_cast<int>(parts.size()) - 2;
  for (const GameObject* o = object.ParentObject(); o && want >= 0; o = o->ParentObject())
    if (o->name == parts[static_cast<size_t>(want)]) --want;
  return want < 0;
}
}  // namespace

GameObject* AutomationTargets::Find(const Scene& scene, const std::string& nameOrPath) {
  std::vector<std::string> parts = Split(nameOrPath);
  for (const auto& p : parts)
    if (p.empty()) return nullptr;
  GameObject* found = nullptr;
  scene.Walk([&](GameObject* o) {
    // The callback cannot stop the walk, so later visits just return. The first active match wins;
    // a longer path tells duplicates apart.
    if (found || o->name != parts.back() || !o->ActiveInHierarchy()) return;
    if (AncestorsMatch(*o, parts)) found = o;
  });
  return found;
}

// Does not ask whether the object is active; the caller must.
bool AutomationTargets::Names(const GameObject& object, const std::string& nameOrPath) {
  std::vector<std::string> parts = Split(nameOrPath);
  return object.name == parts.back() && AncestorsMatch(object, parts);
}

std::optional<Rect> AutomationTargets::WorldBounds(const GameObject& object) {
  // A collider takes precedence over a widget when an object has both.
  if (const auto* collider = object.GetComponent<BoxCollider>())
    return TransformBounds(object.LocalToWorld(), collider->LocalBox());
  if (const auto* widget = object.GetComponent<UIWidget>()) return widget->WorldBounds();
  return std::nullopt;
}

std::optional<Vector2> AutomationTargets::TapPoint(const GameObject& object) {
  auto bounds = WorldBounds(object);
  if (!bounds) return std::nullopt;
  return Vector2{bounds->x + bounds->width * 0.5f, bounds->y + bounds->height * 0.5f};
}

std::optional<Vector2> AutomationTargets::TapPoint(const Scene& scene, const std::string& nameOrPath, std::string& why) {
  GameObject* target = Find(scene, nameOrPath);
  if (!target) {
    why = "no active object \"" + nameOrPath + "\"";
    return std::nullopt;
  }
  auto point = TapPoint(*target);
  if (!point) why = "\"" + nameOrPath + "\" has no widget or collider to tap";
  return point;
}

// Scene positions count from the screen's centre. On an 800 by 600 screen with 2 pixels per unit,
// (100, -50) becomes (600, 200).
Vector2 AutomationTargets::PixelOf(Vector2 position) {
  float perUnit = Screen::PixelsPerUnit();
  return {Screen::Width() * 0.5f + position.x * perUnit, Screen::Height() * 0.5f + position.y * perUnit};
}

std::string AutomationTargets::PathOf(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* o = object.ParentObject(); o; o = o->ParentObject()) path = o->name + "/" + path;
  return path;
}
