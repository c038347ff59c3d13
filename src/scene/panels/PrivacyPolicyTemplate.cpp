#include "scene/PanelTemplates.h"
#include "scene/panels/PlainPanel.h"

GameObject* BuildPrivacyPolicyTemplate(Scene&, GameObject* templates) {
  return MakePlainPanel(templates, GameState::PrivacyPolicy, false);
}
