#include "scene/PanelTemplates.h"
#include "scene/panels/PlainPanel.h"

GameObject* BuildBurgurEatingTemplate(Scene&, GameObject* templates) {
  return MakePlainPanel(templates, GameState::BurgurEatingPanel, false);
}
