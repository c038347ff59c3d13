#pragma once
// The settings bar on a game screen: a toggle slides its buttons out and in; the buttons go
// home, rebuild the current screen, switch the whole game's sound and open the consent
// withdrawal popup.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/UITexture.h"

class Setting : public Component {
  DECLARE_COMPONENT(Setting)
 public:
  /// The buttons that slide; each carries a position tween and a collider.
  std::vector<ObjectRef> buttons;
  /// True while the buttons are out.
  bool flag = false;
  /// The sound button; its image widget shows one of the two pictures below.
  ObjectRef musicOn;
  /// 0: the sound-off picture, 1: the sound-on picture (only their textures are used).
  std::vector<Ref<UITexture>> musicImages;

  void Awake() override;
  void Start() override;

  /// The toggle: slides the buttons out or back in.
  void OnClick();
  void HomeBtnCallBack();
  /// Hides and shows the current screen again, which rebuilds it from its template.
  void OnRefreshButtonclicked();
  /// Switches the game's output volume between 0 and 1 and the button's picture with it.
  void SoundOnBtnCallBack();
  /// Opens the consent withdrawal popup; deliberately silent.
  void OnPopupBtnClicked();
  /// Bound to nothing that acts: the camera button has no job on these screens.
  void OnCameraButtonClicked();

 private:
  void ShowMusicPicture(int index);
  void ShowButtons(bool shown);
  /// A slide ended: buttons back in are hidden.
  void OnSlideFinished();
};
