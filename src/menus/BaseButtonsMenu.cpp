/*
 * Drives a button bar: an accepted menu press flips isMenuExpanded and plays the position tweens
 * of Home, Replay and Sound in the matching direction. That press also clears isEnable, so further
 * presses are ignored until it is set again. The sound button flips a pause flag kept in
 * GameManager and changes its own picture to match. Missing buttons and tweens are skipped.
 */
#include "menus/BaseButtonsMenu.h"

#include "core/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"

namespace {
void PlayPosition(const ObjectRef& ref, bool forward) {
  GameObject* o = ref.Get();
  auto* tween = o ? o->GetComponent<TweenPosition>() : nullptr;
  if (!tween) return;
  tween->Play(forward);
}

void SetShown(const ObjectRef& ref, bool shown) {
  if (GameObject* o = ref.Get()) o->SetActive(shown);
}
}  // namespace

void BaseButtonsMenu::Start() {
  isMenuExpanded = false;
  isEnable = true;
  HideOptionalButtons();
  GameManager* manager = GameManager::Instance();
  // The pause flag lives outside this bar and may already be set when it starts, so the picture
  // has to catch up.
  if (manager && manager->isSoundPaused) ShowSoundSprite(kSoundOffSprite);
}

void BaseButtonsMenu::OnDisable() {
  if (isMenuExpanded) OnMenuButtonClicked();
  HideOptionalButtons();
}

void BaseButtonsMenu::OnMenuButtonClicked() {
  if (!isEnable) return;
  isEnable = false;
  runScaleTween(MenuButton.Get());
  // Flipped before the loop because the new value is the direction: the first press makes it true
  // and plays the tweens forward.
  isMenuExpanded = !isMenuExpanded;
  for (const ObjectRef* button : {&HomeButton, &ReplayButton, &SoundButton}) PlayPosition(*button, isMenuExpanded);
  Log::Info("Menu Button Clicked");
}

void BaseButtonsMenu::OnHomeButtonClicked() {
  runScaleTween(HomeButton.Get());
  Log::Info("Home Button Clicked");
}

void BaseButtonsMenu::OnReplayButtonClicked() {
  runScaleTween(ReplayButton.Get());
  Log::Info("Replay Button Clicked");
}

void BaseButtonsMenu::OnSoundButtonClicked() {
  GameManager* manager = GameManager::Instance();
  if (manager) {
    manager->isSoundPaused = !manager->isSoundPaused;
    ShowSoundSprite(manager->isSoundPaused ? kSoundOffSprite : kSoundOnSprite);
  }
  runScaleTween(SoundButton.Get());
}

// This flips rather than sets, so call it once per accepted press; a second call would lock the
// menu button again.
void BaseButtonsMenu::toogleEnable() { isEnable = !isEnable; }

// Leaves isNextButtonVisible alone, so with that flag false the button is hidden again at the next
// OnDisable.
void BaseButtonsMenu::showNextButton() { SetShown(nextButton, true); }

void BaseButtonsMenu::runScaleTween(GameObject* target) {
  auto* tween = target ? target->GetComponent<TweenScale>() : nullptr;
  if (!tween) return;
  // Rewound first, so a tween that has already reached its end plays again on the next press.
  tween->ResetToBeginning();
  tween->PlayForward();
}

void BaseButtonsMenu::ShowSoundSprite(const char* spriteName) {
  GameObject* o = SoundButton.Get();
  if (!o) return;
  if (auto* sprite = o->GetComponent<UISprite>()) sprite->SetSpriteName(spriteName);
  if (auto* button = o->GetComponent<UIButton>()) {
    // All four button states get the same picture, so a hover or press does not bring back the old
    // one.
    button->normalSprite = button->hoverSprite = button->pressedSprite = button->disabledSprite = spriteName;
  }
}

void BaseButtonsMenu::HideOptionalButtons() {
  // The flags only prevent hiding; a true flag leaves the button as it was and does not show it.
  if (!isBackButtonVisible) SetShown(backButton, false);
  if (!isNextButtonVisible) SetShown(nextButton, false);
}

void BaseButtonsMenu::VisitHandles(HandleVisitor& visit) {
  visit(MenuButton, HomeButton, ReplayButton, SoundButton, backButton, nextButton);
}
