/*
 * Follows the game state from Start to OnDestroy and keeps the main audio source on the tune that
 * suits it. Each state change lets SoundManager choose the tune, then starts playback only if the
 * clip was really exchanged.
 */
#include "menus/ScreenTunes.h"

#include "core/BasePanel.h"
#include "core/GameNavigationController.h"
#include "core/GameStateListener.h"
#include "core/SoundManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Handle.h"

void ScreenTunes::Start() { subscription_ = game_states::Listen(this); }

void ScreenTunes::OnDestroy() { game_states::StopListening(subscription_); }

void ScreenTunes::OnGameStateChanged(GameState state) {
  SoundManager* sound = SoundManager::Instance();
  AudioSource* main = sound ? sound->MainSource() : nullptr;
  if (!main) return;
  GameNavigationController* navigation = GameNavigationController::Instance();
  // Leaves before a tune is chosen; a state without a panel still goes on to the switch.
  if (BasePanel* panel = navigation ? navigation->GetMenuForState(state) : nullptr; panel && panel->isPopup) return;
  // Kept for the comparison below: moving between two menus picks the same clip, and Play is then
  // not called again.
  std::shared_ptr<AudioClip> before = main->clip;
  switch (state) {
    case GameState::BurgurMakingPanel:
    case GameState::AddOnPanel: sound->PlayBackgroundSound(); break;
    case GameState::BurgurEatingPanel: sound->PlayEndGameSound(); break;
    default: sound->PlayMenuBackgroundSound(); break;
  }
  if (main->clip != before) main->Play();
}

void ScreenTunes::VisitHandles(HandleVisitor&) {}
