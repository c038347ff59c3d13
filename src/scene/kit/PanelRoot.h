#pragma once
// The one builder the scene keeps for itself: a template's root, named after its navigation
// state (which the toolkit knows nothing of). Everything on it is built with the toolkit's
// widget kit (platform/ui/WidgetKit.h).
#include "core/GameState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIPanel.h"

namespace kit {

/// A panel root under `templates`: an object named after the state with a UIPanel (popups
/// draw over screens) and the panel component `P`.
template <class P>
P* Panel(Scene& scene, GameObject* templates, GameState state, bool isPopup) {
  GameObject* root = scene.CreateObject(GameStateName(state), templates);
  auto* uiPanel = root->AddComponent<UIPanel>();
  uiPanel->depth = isPopup ? 10 : 0;
  P* panel = root->AddComponent<P>();
  panel->state = state;
  panel->isPopup = isPopup;
  return panel;
}

}  // namespace kit
