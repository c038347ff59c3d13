/*
 * Builds the screen where drink, fries, table and background are chosen, in layers: the dressed
 * scene, a holder for the burger, and the controls above both. Clicks go straight to AddOnPanel's
 * handlers. The panel in turn gets references to the burger holder and to six objects in
 * itemsToTurnOff: the four choices, Next and the setting bar.
 */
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
  // The burger has to grow together with the scene behind it, or it would no longer fit its place
  // on the table.
  serving::GrowWithDressedScene(holder);
  holder->AddComponent<UIPanel>()->depth = 0;
  panel->burgurPanel = ObjectRef(holder);

  GameObject* controls = ui::Node(root, "Controls");
  controls->AddComponent<UIPanel>()->depth = 1;
  struct Choice {
    const char* name;
    const char* sprite;
    void (AddOnPanel::*handler)();
    float y;
    float rowX;
  };
  // The buttons stand 140 apart, from 240 down to -180; a fifth choice needs its own entry in
  // kAddOnRowX too.
  const Choice choices[] = {
      {"DrinkButton", "DrinkButton", &AddOnPanel::OnCokeButtonClicked, 240, serving::kAddOnRowX[0]},
      {"FriesButton", "FriesButton", &AddOnPanel::OnFriesButtonClicked, 100, serving::kAddOnRowX[1]},
      {"TableButton", "TableButton", &AddOnPanel::OnTableButtonClicked, -40, serving::kAddOnRowX[2]},
      {"BGButton", "BGButton", &AddOnPanel::OnBGButtonClicked, -180, serving::kAddOnRowX[3]},
  };
  for (const Choice& c : choices) {
    UIButton* button = ui::Button(controls, c.name, c.sprite, {0, c.y}, {Binding::Of(panel, c.handler)}, 0,
                                   serving::kButtonSize);
    // The side is -1 for the choices and 1 for Next, so they anchor to opposite columns.
    serving::AnchorToColumn(button->gameObject(), -1, c.rowX);
    panel->itemsToTurnOff.push_back(ObjectRef(button->gameObject()));
  }
  UIButton* next = ui::Button(controls, "Next", "Next", {0, serving::kAddOnNextY},
                               {Binding::Of(panel, &AddOnPanel::OnNextButtonClicked)}, 0, {128, 128});
  serving::AnchorToColumn(next->gameObject(), 1, serving::kAddOnNextRowX);
  next->gameObject()->AddComponent<FocusStart>();
  panel->itemsToTurnOff.push_back(ObjectRef(next->gameObject()));
  // The setting bar hangs on the root, not under Controls, so it needs an entry of its own.
  panel->itemsToTurnOff.push_back(ObjectRef(AddSettingBar(root)));
  return root;
}
