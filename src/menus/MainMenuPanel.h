#pragma once
// The main menu: Play, the photo album, privacy policy, feedback, more games and the
// game-wide sound switch.
#include "core/BasePanel.h"
#include "platform/engine/Handle.h"

class MainMenuPanel : public BasePanel {
  DECLARE_COMPONENT(MainMenuPanel)
 public:
  /// The sound button's two icons, shown one at a time.
  ObjectRef musicOn;
  ObjectRef musicOff;

  /// Shows the sound icon for the output as it is: the menu is made afresh on every visit.
  void Awake() override;
  void OnClickPlay();
  void OnClickPrivacyPolicy();
  void OnClickFeedBack();
  void OnClickMoreGames();
  /// Opens the child's photo album.
  void OnClickAlbum();
  /// Switches the game's output volume between 0 and 1 and swaps the icons.
  void SoundOnBtnCallBack();
};
