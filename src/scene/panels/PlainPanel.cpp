#include "scene/panels/PlainPanel.h"

#include "core/BasePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

GameObject* MakePlainPanel(GameObject* templates, GameState state, bool isPopup) {
  GameObject* root = Scene::Current()->CreateObject(GameStateName(state), templates);
  auto* panel = root->AddComponent<BasePanel>();
  panel->state = state;
  panel->isPopup = isPopup;
  return root;
}
