/*
 * Handles the main menu's buttons: each plays the click, then pushes a screen, asks GameManager
 * for more apps or flips the sound. The volume of AudioListener is the only record of the sound
 * state; Awake and the sound button both derive the icons from it. A missing manager, navigation
 * or icon just skips its step.
 */
#include "menus/MainMenuPanel.h"

#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"

namespace {
void PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
}

void Push(GameState state) {
  if (auto* nav = GameNavigationController::Instance()) nav->PushPanel(state);
}

void Show(const ObjectRef& icon, bool shown) {
  if (GameObject* o = icon.Get()) o->SetActive(shown);
}
}  // namespace

void MainMenuPanel::Awake() {
  const bool muted = AudioListener::Volume() == 0;
  Show(musicOff, muted);
  Show(musicOn, !muted);
}

void MainMenuPanel::OnClickPlay() {
  PlayClick();
  Push(GameState::BurgurMakingPanel);
}

void MainMenuPanel::OnClickPrivacyPolicy() {
  PlayClick();
  Push(GameState::PrivacyPolicy);
}

void MainMenuPanel::OnClickFeedBack() {
  PlayClick();
  Push(GameState::RateUsPopUp);
}

void MainMenuPanel::OnClickAlbum() {
  PlayClick();
  Push(GameState::PhotoAlbum);
}

void MainMenuPanel::OnClickMoreGames() {
  PlayClick();
  if (GameManager* manager = GameManager::Instance()) manager->ShowMoreApps();
}

void MainMenuPanel::SoundOnBtnCallBack() {
  PlayClick();
  // Any volume other than 0 counts as on: from 0.5 a press gives 0, and the next press gives 1,
  // not 0.5.
  const bool mute = AudioListener::Volume() != 0;
  AudioListener::SetVolume(mute ? 0.0f : 1.0f);
  Show(musicOff, mute);
  Show(musicOn, !mute);
}

void MainMenuPanel::VisitHandles(HandleVisitor& visit) {
  BasePanel::VisitHandles(visit);
  visit(musicOn, musicOff);
}
