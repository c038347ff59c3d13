#include "scene/PanelTemplates.h"
#include "scene/panels/PlainPanel.h"

GameObject* BuildSelectionScreenTemplate(Scene&, GameObject* templates) {
  return MakePlainPanel(templates, GameState::SelectionScene, false);
}
