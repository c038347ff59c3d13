/*
 * Builds a JSON snapshot of the scene for scripts and tests. DumpScene walks the objects, asks
 * AutomationTargets for each active one's path and bounds, and then adds the screen, state stack,
 * clock, music and aim.
 */
#include "app/SceneDump.h"

#include <nlohmann/json.hpp>

#include "app/AutomationTargets.h"
#include "core/SoundManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIFocusSystem.h"
#include "platform/ui/UILabel.h"
#include "scene/GameScene.h"

namespace {
nlohmann::json RectJson(Rect r) { return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }

// The background clip on the sound manager's main source, null without one.
nlohmann::json Music(const Scene& scene) {
  const SoundManager* sound = scene.FindObjectOfType<SoundManager>();
  AudioSource* main = sound ? sound->MainSource() : nullptr;
  // A scene without a sound manager ends here too, as `main` is then null.
  if (!main || !main->clip) return nullptr;
  return main->clip->name;
}
}  // namespace

nlohmann::json DumpScene(const Scene& scene) {
  const float perUnit = Screen::PixelsPerUnit();
  nlohmann::json objects = nlohmann::json::array();
  const auto* focus = scene.GetSystem<UIFocusSystem>();
  // Focus counts only while its ring is shown; otherwise this is null and no entry is marked.
  const GameObject* focused = focus && focus->RingShown() ? focus->Focused().Get() : nullptr;
  scene.Walk([&](GameObject* o) {
    if (!o->ActiveInHierarchy()) return;
    nlohmann::json entry = {{"name", o->name}, {"path", AutomationTargets::PathOf(*o)}};
    if (o == focused) entry["focused"] = true;
    if (!o->tag.empty()) entry["tag"] = o->tag;
    if (const auto* label = o->GetComponent<UILabel>()) entry["text"] = label->text;
    if (auto bounds = AutomationTargets::WorldBounds(*o)) {
      entry["world"] = RectJson(*bounds);
      Vector2 corner = AutomationTargets::PixelOf({bounds->x, bounds->y});
      // Only the corner goes through PixelOf, since a size has no origin to shift. At 1.5 pixels
      // per unit, 100x40 becomes 150x60.
      entry["screen"] = RectJson({corner.x, corner.y, bounds->width * perUnit, bounds->height * perUnit});
    } else {
      // Both keys stay present as null, unlike "tag", "text" and "focused", which appear only
      // where they apply.
      entry["world"] = nullptr;
      entry["screen"] = nullptr;
    }
    objects.push_back(std::move(entry));
  });
  Vector2 aim;
  nlohmann::json aimJson = nullptr;
  // `aim` is read only once AimMark has returned true; without a mark the dump says null.
  if (focus && focus->AimMark(aim)) aimJson = {{"x", aim.x}, {"y", aim.y}};
  return {{"screen",
           {{"width", Screen::Width()}, {"height", Screen::Height()}, {"virtualWidth", Screen::VirtualWidth()},
            {"virtualHeight", Screen::VirtualHeight()}}},
          {"top", CurrentTopStateName()},
          {"depth", CurrentStackDepth()},
          {"time", scene.clock.time},
          {"music", Music(scene)},
          {"aim", std::move(aimJson)},
          {"objects", std::move(objects)}};
}
