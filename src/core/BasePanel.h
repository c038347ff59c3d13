#pragma once
// Base of every screen and popup: the state it stands for and whether it overlays.
#include "core/GameState.h"
#include "platform/engine/Component.h"

class BasePanel : public Component {
  DECLARE_COMPONENT(BasePanel)
 public:
  GameState state = GameState::MainMenu;
  bool isPopup = false;

  /// Steps back one screen; a back control on a panel can be bound to it.
  virtual void BackBtnPressed();
};
