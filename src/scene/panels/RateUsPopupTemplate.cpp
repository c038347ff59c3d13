#include "scene/PanelTemplates.h"
#include "scene/panels/PlainPanel.h"

GameObject* BuildRateUsPopupTemplate(Scene&, GameObject* templates) {
  return MakePlainPanel(templates, GameState::RateUsPopUp, true);
}
