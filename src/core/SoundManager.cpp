/*
 * Plays sounds on two audio sources: the one on this object carries one-shot effects and the
 * background tune, and inGameLoopAudioSource carries one looping effect at a time. The named Play
 * methods pick a clip and hand it to PlayOnce, SetBackground or PlayLoop, which do nothing when
 * their source is missing. Background methods only assign the clip; Start is what calls Play here.
 * isSound holds the mute choice for the main source.
 */
#include "core/SoundManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

AudioSource* SoundManager::MainSource() const { return gameObject()->GetComponent<AudioSource>(); }

void SoundManager::Awake() { gameObject()->OwnerScene().DontDestroyOnLoad(gameObject()); }

void SoundManager::Start() {
  // Mute is applied before anything plays, so a start with isSound false is silent from the first
  // sample.
  if (AudioSource* main = MainSource()) main->SetMute(!isSound);
  if (isMultipleSounds)
    PlayMenuBackgroundSound();
  else
    PlayBackgroundSound();
  // Comes after the tune is chosen above, since Play needs the clip in place; a source already
  // playing is left alone.
  if (AudioSource* main = MainSource(); main && !main->IsPlaying()) main->Play();
}

void SoundManager::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (AudioSource* main = MainSource()) main->PlayOneShot(clip);
}

void SoundManager::SetBackground(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (AudioSource* main = MainSource()) main->clip = clip;
}

void SoundManager::PlayLoop(const std::shared_ptr<AudioClip>& clip) {
  AudioSource* loop = inGameLoopAudioSource.Get();
  if (!loop) return;
  // Stopping comes before the clip check, so a null clip still ends the previous loop: with
  // towelSound unset, PlayTowelSound silences a running heartbeat and starts nothing.
  loop->Stop();
  if (!clip) return;
  loop->clip = clip;
  loop->Play();
}

void SoundManager::PlayButtonSound() { PlayOnce(buttonClickSound); }
void SoundManager::PlayTapButtonSound() { PlayOnce(tapButtonSound); }
void SoundManager::PlayScanTickSound() { PlayOnce(scanTickSound); }
void SoundManager::PlayToastEatingSound() { PlayOnce(biteSound); }
void SoundManager::PlayFinalSound() { PlayOnce(finalSound); }
void SoundManager::PlayYummySound() { PlayOnce(yummySound); }
void SoundManager::PlayCheerSound() { PlayOnce(cheerSound); }
void SoundManager::PlayDeleteSound() { PlayOnce(deleteSound); }
void SoundManager::PlayAlarmSound() { PlayOnce(alarmSound); }
void SoundManager::PlayCameraSound() { PlayOnce(cameraSound); }
void SoundManager::PlayBoySound() { PlayOnce(boySound); }

void SoundManager::PlayMenuBackgroundSound() { SetBackground(menuBGSound); }
void SoundManager::PlayBackgroundSound() { SetBackground(gameBGSound); }
void SoundManager::PlayEndGameSound() { SetBackground(endGameBGSound); }

void SoundManager::PlayHeartBeatSound() { PlayLoop(heartBeatSound); }
void SoundManager::PlayECGSound() { PlayLoop(ecgSound); }
void SoundManager::PlayTowelSound() { PlayLoop(towelSound); }
void SoundManager::PlaySteamerSound() { PlayLoop(steamerSound); }
void SoundManager::StopInGameLoop() {
  if (AudioSource* loop = inGameLoopAudioSource.Get()) loop->Stop();
}

void SoundManager::PlayMuteSound() {
  isSound = false;
  if (AudioSource* main = MainSource()) main->SetMute(true);
}

void SoundManager::PlayUnMuteSound() {
  isSound = true;
  if (AudioSource* main = MainSource()) main->SetMute(false);
}

void SoundManager::VisitHandles(HandleVisitor& visit) {
  Singleton<SoundManager>::VisitHandles(visit);
  visit(inGameLoopAudioSource);
}
