#pragma once
// An expandable button bar: the menu button slides Home, Replay and Sound out and back, with
// optional back and next buttons. Its own handlers only animate and flip the sound flag;
// what the buttons do beyond that is bound in the scene.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class BaseButtonsMenu : public Component {
  DECLARE_COMPONENT(BaseButtonsMenu)
 public:
  static constexpr const char* kSoundOnSprite = "button_sound";
  static constexpr const char* kSoundOffSprite = "button_mute";

  bool isMenuExpanded = false;
  /// The menu button takes a press; every accepted press locks it until toogleEnable.
  bool isEnable = true;
  bool isNextButtonVisible = false;
  bool isBackButtonVisible = false;
  ObjectRef MenuButton;
  ObjectRef HomeButton;
  ObjectRef ReplayButton;
  ObjectRef SoundButton;
  ObjectRef backButton;
  ObjectRef nextButton;

  void Start() override;
  void OnDisable() override;

  void OnMenuButtonClicked();
  void OnHomeButtonClicked();
  void OnReplayButtonClicked();
  void OnSoundButtonClicked();
  /// The only way the menu button works again after a press.
  void toogleEnable();
  void showNextButton();
  /// Replays `target`'s scale tween from its start: the press animation.
  void runScaleTween(GameObject* target);

 private:
  void ShowSoundSprite(const char* spriteName);
  void HideOptionalButtons();
};
