#include "scene/PanelTemplates.h"
#include "scene/panels/PlainPanel.h"

GameObject* BuildMainMenuTemplate(Scene&, GameObject* templates) {
  return MakePlainPanel(templates, GameState::MainMenu, false);
}
