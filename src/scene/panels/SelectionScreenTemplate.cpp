/*
 * Builds a screen whose menu button sits in the upper left corner with home, replay and sound
 * buttons hidden behind it, plus back and next buttons near the bottom. The press and slide tweens
 * are created disabled, so nothing moves until they are enabled. BaseButtonsMenu handles the
 * presses on the bar and receives references to the six buttons once they exist.
 */
#include "menus/BaseButtonsMenu.h"
#include "menus/SelectionScreenPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "scene/PanelTemplates.h"
#include "platform/ui/WidgetKit.h"
#include "scene/kit/PanelRoot.h"
#include "scene/parts/MenuBackdrop.h"

namespace {
constexpr Vector2 kButton{104, 104};
constexpr Vector2 kCorner{-520, 270};  // inside a 4:3 screen too

// Adds a short spring from 85% to full size. The object must already carry a UIButton, whose own
// press scaling is set to 1 so that the two effects do not add up.
void AddPressTween(GameObject* button) {
  auto* press = button->AddComponent<TweenScale>();
  press->from = {0.85f, 0.85f, 1};
  press->to = {1, 1, 1};
  press->duration = 0.2f;
  press->easing = Easing::Spring;
  press->SetEnabled(false);
  button->GetComponent<UIButton>()->pressedScale = 1;  // the tween is the press animation
}

// Waits behind the menu button; its tween slides it `slot` places to the right.
GameObject* AddBarButton(GameObject* bar, const char* name, const char* sprite, int slot, Binding onClick) {
  GameObject* button = ui::Button(bar, name, sprite, kCorner, {onClick}, 3, kButton)->gameObject();
  AddPressTween(button);
  auto* slide = button->AddComponent<TweenPosition>();
  slide->from = {kCorner.x, kCorner.y, 0};
  // Slot 3 ends at -520 + 360 = -160. Places are 120 apart and buttons 104 wide, which leaves a
  // gap of 16.
  slide->to = {kCorner.x + 120.0f * static_cast<float>(slot), kCorner.y, 0};
  // The duration does not depend on the slot, so slides started together also end together, and
  // the finish of the home button's slide can stand for the whole bar.
  slide->duration = 0.3f;
  slide->easing = Easing::EaseOut;
  slide->SetEnabled(false);
  return button;
}
}  // namespace

// Nothing in the game pushes this screen; it carries the expandable button bar.
GameObject* BuildSelectionScreenTemplate(Scene& scene, GameObject* templates) {
  auto* panel = kit::Panel<SelectionScreenPanel>(scene, templates, GameState::SelectionScene, false);
  GameObject* root = panel->gameObject();
  parts::AddMenuBackdrop(root);

  GameObject* barObject = ui::Node(root, "ButtonsMenu");
  auto* bar = barObject->AddComponent<BaseButtonsMenu>();
  GameObject* home = AddBarButton(barObject, "HomeButton", "Home", 1, Binding::Of(bar, &BaseButtonsMenu::OnHomeButtonClicked));
  GameObject* replay =
      AddBarButton(barObject, "ReplayButton", "Replay", 2, Binding::Of(bar, &BaseButtonsMenu::OnReplayButtonClicked));
  GameObject* sound = AddBarButton(barObject, "SoundButton", BaseButtonsMenu::kSoundOnSprite, 3,
                                   Binding::Of(bar, &BaseButtonsMenu::OnSoundButtonClicked));
  auto* soundButton = sound->GetComponent<UIButton>();
  // The four states share one picture, so hovering, pressing or disabling does not swap the icon.
  // Code that changes the icon must set them all.
  soundButton->normalSprite = soundButton->hoverSprite = soundButton->pressedSprite = soundButton->disabledSprite =
      BaseButtonsMenu::kSoundOnSprite;
  // Drawn over the buttons hiding behind it.
  GameObject* menu = ui::Button(barObject, "MenuButton", "Menu", kCorner,
                                 {Binding::Of(bar, &BaseButtonsMenu::OnMenuButtonClicked)}, 4, kButton)
                         ->gameObject();
  // The menu button gets no slide tween: it stays in the corner while the others come out from
  // behind it.
  AddPressTween(menu);
  // The menu button takes a press again once the slide has finished.
  home->GetComponent<TweenPosition>()->onFinished = {Binding::Of(bar, &BaseButtonsMenu::toogleEnable)};

  GameObject* back = ui::Button(barObject, "BackButton", "Prev", {-520, -270}, {}, 3, kButton)->gameObject();
  GameObject* next = ui::Button(barObject, "NextButton", "Next", {520, -270}, {}, 3, kButton)->gameObject();
  // The cast makes the object's type match the class that the method pointer belongs to.
  back->GetComponent<UIButton>()->onClick = {Binding::Of(static_cast<BasePanel*>(panel), &BasePanel::BackBtnPressed)};

  bar->MenuButton = menu->Ref();
  bar->HomeButton = home->Ref();
  bar->ReplayButton = replay->Ref();
  bar->SoundButton = sound->Ref();
  bar->backButton = back->Ref();
  bar->nextButton = next->Ref();
  bar->isBackButtonVisible = true;
  return root;
}
