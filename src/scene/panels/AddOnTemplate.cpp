#include "platform/ui/FocusStart.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITexture.h"
#include "scene/PanelTemplates.h"
#include "platform/ui/WidgetKit.h"
#include "scene/kit/PanelRoot.h"
#include "scene/panels/serving/ServingLayout.h"
#include "scene/parts/SettingBar.h"
#include "serving/AddOnPanel.h"

GameObject* BuildAddOnTemplate(Scene& scene, GameObject* templates) {
  auto* panel = kit::Panel<AddOnPanel>(scene, templates, GameState::AddOnPanel, false);
  GameObject* root = panel->gameObject();
  serving::BuildDressedSceneFor(panel);

  // Its own panel keeps the burger's layers above the table whatever depths they carry.
  GameObject* holder = ui::Node(root, "BurgurPanel", serving::kBurger);
  holder->AddComponent<UIPanel>()->depth = 0;
  panel->burgurPanel = ObjectRef(holder);

  GameObject* controls = ui::Node(root, "Controls");
  controls->AddComponent<UIPanel>()->depth = 1;
  struct Choice {
    const char* name;
    const char* sprite;
    void (AddOnPanel::*handler)();
    float y;
  };
  const Choice choices[] = {
      {"DrinkButton", "DrinkButton", &AddOnPanel::OnCokeButtonClicked, 240},
      {"FriesButton", "FriesButton", &AddOnPanel::OnFriesButtonClicked, 100},
      {"TableButton", "TableButton", &AddOnPanel::OnTableButtonClicked, -40},
      {"BGButton", "BGButton", &AddOnPanel::OnBGButtonClicked, -180},
  };
  for (const Choice& c : choices) {
    UIButton* button = ui::Button(controls, c.name, c.sprite, {0, c.y}, {Binding::Of(panel, c.handler)}, 0,
                                   serving::kButtonSize);
    serving::AnchorToColumn(button->gameObject(), -1);
    panel->itemsToTurnOff.push_back(ObjectRef(button->gameObject()));
  }
  UIButton* next = ui::Button(controls, "Next", "Next", {0, serving::kAddOnNextY},
                               {Binding::Of(panel, &AddOnPanel::OnNextButtonClicked)}, 0, {128, 128});
  serving::AnchorToColumn(next->gameObject(), 1);
  next->gameObject()->AddComponent<FocusStart>();
  panel->itemsToTurnOff.push_back(ObjectRef(next->gameObject()));
  panel->itemsToTurnOff.push_back(ObjectRef(AddSettingBar(root)));
  return root;
}
