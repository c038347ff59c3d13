#pragma once
// The single owner of the game's clips: one-shot effects and the background tune on its own
// audio source, looping effects on a second one.
#include <memory>

#include "core/Singleton.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Handle.h"

class SoundManager : public Singleton<SoundManager> {
  DECLARE_COMPONENT(SoundManager)
 public:
  Ref<AudioSource> inGameLoopAudioSource;
  bool isMultipleSounds = false;
  bool isSound = true;
  std::shared_ptr<AudioClip> buttonClickSound;
  std::shared_ptr<AudioClip> biteSound;
  std::shared_ptr<AudioClip> tapButtonSound;
  std::shared_ptr<AudioClip> scanTickSound;  // each step of switch scanning
  std::shared_ptr<AudioClip> cameraSound;
  std::shared_ptr<AudioClip> finalSound;
  std::shared_ptr<AudioClip> deleteSound;
  std::shared_ptr<AudioClip> alarmSound;
  std::shared_ptr<AudioClip> yummySound;
  std::shared_ptr<AudioClip> boySound;
  std::shared_ptr<AudioClip> cheerSound;  // a child's "hooray" for a happy ending
  std::shared_ptr<AudioClip> heartBeatSound;
  std::shared_ptr<AudioClip> ecgSound;
  std::shared_ptr<AudioClip> towelSound;
  std::shared_ptr<AudioClip> steamerSound;
  std::shared_ptr<AudioClip> menuBGSound;
  std::shared_ptr<AudioClip> gameBGSound;
  std::shared_ptr<AudioClip> endGameBGSound;

  void Awake() override;
  void Start() override;

  void PlayButtonSound();
  void PlayTapButtonSound();
  void PlayScanTickSound();
  void PlayToastEatingSound();
  void PlayFinalSound();
  void PlayYummySound();
  void PlayDeleteSound();
  void PlayAlarmSound();
  void PlayCameraSound();
  void PlayBoySound();
  void PlayCheerSound();

  void PlayMenuBackgroundSound();
  void PlayBackgroundSound();
  void PlayEndGameSound();

  void PlayHeartBeatSound();
  void PlayECGSound();
  void PlayTowelSound();
  void PlaySteamerSound();
  void StopInGameLoop();

  void PlayMuteSound();
  void PlayUnMuteSound();

  /// The main source: the audio source on this manager's own object.
  AudioSource* MainSource() const;

 private:
  void PlayOnce(const std::shared_ptr<AudioClip>& clip);
  void SetBackground(const std::shared_ptr<AudioClip>& clip);
  void PlayLoop(const std::shared_ptr<AudioClip>& clip);
};
