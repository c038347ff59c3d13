#include "scene/PanelTemplates.h"
#include "scene/panels/PlainPanel.h"

GameObject* BuildBurgurMakingTemplate(Scene&, GameObject* templates) {
  return MakePlainPanel(templates, GameState::BurgurMakingPanel, false);
}
