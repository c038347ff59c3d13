#pragma once
// Picks the background tune for the screen in front: the menu tune around the menus, the game
// tune while a burger is made and dressed, the happy ending tune while it is eaten. Popups keep
// the tune of the screen beneath. Sits next to the SoundManager, which starts the first tune.
#include <memory>

#include "core/GameState.h"
#include "platform/engine/Component.h"

class AudioClip;

class ScreenTunes : public Component {
  DECLARE_COMPONENT(ScreenTunes)
 public:
  void Start() override;
  void OnDestroy() override;
  /// Switches the main source to the tune for `state`, unless it plays it already.
  void OnGameStateChanged(GameState state);

 private:
  int subscription_ = 0;
};
