/*
 * Runs a sliding button bar whose open or closed state is held in flag. OnClick starts the tweens
 * and flips flag at once, and each tween reports back to OnSlideFinished, which uses flag to
 * decide whether the widgets may be hidden. The other handlers pass requests to the navigation
 * controller or change the global volume, and do nothing to the bar itself.
 */
#include "menus/Setting.h"

#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIWidget.h"

namespace {
void PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
}
}  // namespace

// On waking, so not even the screen's first frame draws them.
void Setting::Awake() {
  // Each tween gets the handler, so one slide of three buttons calls OnSlideFinished three times;
  // that is harmless because hiding twice changes nothing.
  for (const ObjectRef& ref : buttons)
    if (auto* tween = ref.Get() ? ref->GetComponent<TweenPosition>() : nullptr)
      tween->onFinished.push_back(Binding::Of(this, &Setting::OnSlideFinished));
  if (!flag) ShowButtons(false);
}

// The volume belongs to the whole game, so a newly opened screen must read it to show the right
// picture.
void Setting::Start() { ShowMusicPicture(AudioListener::Volume() != 0 ? 1 : 0); }

// Behind the closed gear the buttons would only cost drawing: they show while they slide.
void Setting::ShowButtons(bool shown) {
  for (const ObjectRef& ref : buttons)
    if (GameObject* button = ref.Get())
      for (UIWidget* widget : button->GetComponents<UIWidget>()) widget->SetEnabled(shown);
}

// Runs after slides in both directions. Testing flag keeps the buttons visible after sliding out,
// and also when the bar was opened again before a slide in had ended.
void Setting::OnSlideFinished() {
  if (!flag) ShowButtons(false);
}

void Setting::OnClick() {
  PlayClick();
  // Read once before the loop, because the loop overwrites flag and every button must move the
  // same way.
  const bool slideIn = flag;
  // The widgets must be on before the tweens start, or the slide out would not be seen.
  if (!slideIn) ShowButtons(true);
  for (const ObjectRef& ref : buttons) {
    flag = !slideIn;  // once per entry, as the bar has always done: an empty list changes nothing
    GameObject* button = ref.Get();
    if (!button) continue;
    if (auto* tween = button->GetComponent<TweenPosition>()) {
      if (slideIn)
        tween->PlayReverse();
      else
        tween->PlayForward();
    }
    // Switched off as the slide in begins, not when it ends, so a moving button no longer takes
    // clicks.
    if (auto* collider = button->GetComponent<BoxCollider>()) collider->SetEnabled(!slideIn);
  }
}

void Setting::HomeBtnCallBack() {
  PlayClick();
  if (auto* nav = GameNavigationController::Instance()) nav->PopMenuToState(GameState::MainMenu);
}

void Setting::OnRefreshButtonclicked() {
  PlayClick();
  if (auto* nav = GameNavigationController::Instance()) nav->PopMenuToState(nav->NavigationStackPeek());
}

void Setting::SoundOnBtnCallBack() {
  PlayClick();
  // Any volume other than 0 counts as on. Turning sound back on always sets 1, so a volume of 0.4
  // is not restored.
  if (AudioListener::Volume() != 0) {
    AudioListener::SetVolume(0);
    ShowMusicPicture(0);
  } else {
    AudioListener::SetVolume(1);
    ShowMusicPicture(1);
  }
}

void Setting::OnPopupBtnClicked() {
  if (auto* nav = GameNavigationController::Instance()) nav->PushPanel(GameState::GDPRConsentWithdrawalPopup);
}

void Setting::OnCameraButtonClicked() {}

void Setting::ShowMusicPicture(int index) {
  GameObject* button = musicOn.Get();
  UITexture* image = button ? button->GetComponent<UITexture>() : nullptr;
  // Callers pass 0 or 1. With only one picture in the list, index 1 ends here and the button keeps
  // the picture it had.
  if (!image || index >= static_cast<int>(musicImages.size()) || !musicImages[index].Get()) {
    Log::Warning("Setting: the sound button or its pictures are missing from the scene");
    return;
  }
  image->SetTexture(musicImages[index]->mainTexture);
}

void Setting::VisitHandles(HandleVisitor& visit) { visit(buttons, musicOn, musicImages); }
