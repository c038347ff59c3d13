#include "scene/PanelTemplates.h"
#include "scene/panels/PlainPanel.h"

GameObject* BuildConsentPopupTemplate(Scene&, GameObject* templates) {
  return MakePlainPanel(templates, GameState::GDPRConsentPopup, true);
}
