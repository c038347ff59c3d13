/*
 * Makes a panel root under the templates, named after its game state, with a BasePanel that holds
 * the state and the popup flag.
 */
#include "scene/panels/PlainPanel.h"

#include "core/BasePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

GameObject* MakePlainPanel(Scene& scene, GameObject* templates, GameState state, bool isPopup) {
  GameObject* root = scene.CreateObject(GameStateName(state), templates);
  auto* panel = root->AddComponent<BasePanel>();
  panel->state = state;
  panel->isPopup = isPopup;
  return root;
}
