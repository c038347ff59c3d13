#include "scene/PanelTemplates.h"
#include "scene/panels/PlainPanel.h"

GameObject* BuildAddOnTemplate(Scene&, GameObject* templates) {
  return MakePlainPanel(templates, GameState::AddOnPanel, false);
}
