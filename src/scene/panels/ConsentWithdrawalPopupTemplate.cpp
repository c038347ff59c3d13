#include "scene/PanelTemplates.h"
#include "scene/panels/PlainPanel.h"

GameObject* BuildConsentWithdrawalPopupTemplate(Scene&, GameObject* templates) {
  return MakePlainPanel(templates, GameState::GDPRConsentWithdrawalPopup, true);
}
