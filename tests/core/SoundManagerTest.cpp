/*
 * Checks which clips SoundManager plays and on which of two audio sources, using the play history
 * kept by the audio backend. The source on the manager's own object carries the background tune
 * and the one-shots; a child's source carries the in-game loops. The first frame applies the mute
 * flag and starts the tune, so tests that depend on either set clips and flags before their first
 * Tick. One-shots and loops are then called directly.
 */
#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace {
std::shared_ptr<AudioClip> Clip(const std::string& name, double length = 0.5) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->length = length;
  return clip;
}

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = scene.CreateObject("SoundManager");
    // Both sources exist before the manager is added, and the loop source sits on a child so that
    // the manager's own object holds just the main one.
    main = object->AddComponent<AudioSource>();
    main->loop = true;
    loopSource = scene.CreateObject("Loop", object)->AddComponent<AudioSource>();
    loopSource->loop = true;
    sound = object->AddComponent<SoundManager>();
    sound->inGameLoopAudioSource = Ref<AudioSource>(loopSource);
  }
  const std::vector<AudioBackend::Played>& Played() { return AudioBackend::Current().History(); }

  Scene scene;
  GameObject* object = nullptr;
  AudioSource* main = nullptr;
  AudioSource* loopSource = nullptr;
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, FirstFrameStartsTheChosenBackgroundTune) {
  sound->menuBGSound = Clip("MenuBG", 30);
  // Both tunes are set so that the choice is visible: isMultipleSounds picks the menu tune, and
  // without it the game tune plays.
  sound->gameBGSound = Clip("GameBG", 30);
  sound->isMultipleSounds = true;
  scene.Tick(1.0 / 60);
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_EQ(Played()[0].clip, "MenuBG");
  EXPECT_TRUE(Played()[0].loop);
  EXPECT_TRUE(main->IsPlaying());
  EXPECT_EQ(main->clip, sound->menuBGSound);
}

TEST_F(SoundManagerTest, GameTuneWhenNotMultipleAndNothingWithoutAClip) {
  sound->gameBGSound = Clip("GameBG", 30);
  scene.Tick(1.0 / 60);
  EXPECT_EQ(main->clip->name, "GameBG");

  // A second scene gives a manager with no clips and no loop source assigned; its first frame must
  // cope with both being empty.
  Scene other;
  GameObject* o = other.CreateObject("Silent");
  auto* source = o->AddComponent<AudioSource>();
  o->AddComponent<SoundManager>()->isMultipleSounds = true;  // no clips at all
  other.Tick(1.0 / 60);
  EXPECT_EQ(source->clip, nullptr);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundManagerTest, EveryOneShotPlaysItsClipOnceAndSkipsAMissingOne) {
  using Op = void (*)(SoundManager&);
  // Pairs an operation with the member that holds its clip, so one loop can test the call with the
  // clip missing and again after setting it through the member pointer.
  struct Case {
    Op op;
    std::shared_ptr<AudioClip> SoundManager::*clip;
    const char* name;
  };
  const Case cases[] = {
      {[](SoundManager& s) { s.PlayButtonSound(); }, &SoundManager::buttonClickSound, "ButtonClick"},
      {[](SoundManager& s) { s.PlayTapButtonSound(); }, &SoundManager::tapButtonSound, "Tap"},
      {[](SoundManager& s) { s.PlayToastEatingSound(); }, &SoundManager::biteSound, "Bite"},
      {[](SoundManager& s) { s.PlayFinalSound(); }, &SoundManager::finalSound, "Final"},
      {[](SoundManager& s) { s.PlayYummySound(); }, &SoundManager::yummySound, "Yummy"},
      {[](SoundManager& s) { s.PlayDeleteSound(); }, &SoundManager::deleteSound, "Delete"},
      {[](SoundManager& s) { s.PlayAlarmSound(); }, &SoundManager::alarmSound, "Alarm"},
      {[](SoundManager& s) { s.PlayCameraSound(); }, &SoundManager::cameraSound, "Camera"},
      {[](SoundManager& s) { s.PlayBoySound(); }, &SoundManager::boySound, "Boy"},
  };
  scene.Tick(1.0 / 60);
  for (const Case& c : cases) {
    // Cleared per case, so that one entry in the history means this operation played once.
    AudioBackend::Current().ClearHistory();
    c.op(*sound);
    EXPECT_TRUE(Played().empty()) << c.name << " played without a clip";
    sound->*c.clip = Clip(c.name);
    c.op(*sound);
    ASSERT_EQ(Played().size(), 1u) << c.name;
    EXPECT_EQ(Played()[0].clip, c.name);
    EXPECT_FALSE(Played()[0].loop);
  }
}

TEST_F(SoundManagerTest, OneShotsOverlapOverTheTune) {
  sound->menuBGSound = Clip("MenuBG", 30);
  sound->isMultipleSounds = true;
  sound->buttonClickSound = Clip("ButtonClick");
  sound->tapButtonSound = Clip("Tap");
  scene.Tick(1.0 / 60);
  sound->PlayButtonSound();
  sound->PlayTapButtonSound();
  // Three entries: the tune from the first frame plus the two one-shots.
  EXPECT_EQ(Played().size(), 3u);
  EXPECT_TRUE(main->IsPlaying());  // the tune goes on under them
}

TEST_F(SoundManagerTest, MutedManagerSilencesTheMainSourceOnly) {
  sound->isSound = false;
  sound->menuBGSound = Clip("MenuBG", 30);
  sound->isMultipleSounds = true;
  sound->buttonClickSound = Clip("ButtonClick");
  sound->heartBeatSound = Clip("HeartBeat", 2);
  scene.Tick(1.0 / 60);
  EXPECT_TRUE(main->mute);
  sound->PlayButtonSound();
  sound->PlayHeartBeatSound();
  // Muted sounds are still played and recorded, with gain 0, so the history holds tune, click and
  // heartbeat in call order.
  ASSERT_EQ(Played().size(), 3u);
  EXPECT_EQ(Played()[0].gain, 0);  // tune
  EXPECT_EQ(Played()[1].gain, 0);  // one-shot
  EXPECT_EQ(Played()[2].gain, 1);  // loop source is not the manager's to mute

  sound->PlayUnMuteSound();
  EXPECT_TRUE(sound->isSound);
  EXPECT_FALSE(main->mute);
  sound->PlayMuteSound();
  EXPECT_FALSE(sound->isSound);
  EXPECT_TRUE(main->mute);
}

TEST_F(SoundManagerTest, LoopOperationsStopFirstAndStartOnlyWithAClip) {
  sound->ecgSound = Clip("Ecg", 2);
  scene.Tick(1.0 / 60);
  sound->PlayECGSound();
  EXPECT_TRUE(loopSource->IsPlaying());
  EXPECT_EQ(loopSource->clip->name, "Ecg");
  sound->PlayHeartBeatSound();  // no heart-beat clip: stops and starts nothing
  EXPECT_FALSE(loopSource->IsPlaying());

  sound->towelSound = Clip("Towel", 2);
  sound->steamerSound = Clip("Steamer", 2);
  sound->PlayTowelSound();
  // Starting the steamer replaces the towel loop, since both use the same source.
  sound->PlaySteamerSound();
  EXPECT_EQ(loopSource->clip->name, "Steamer");
  EXPECT_TRUE(loopSource->IsPlaying());
  sound->StopInGameLoop();
  EXPECT_FALSE(loopSource->IsPlaying());
}

TEST_F(SoundManagerTest, GlobalVolumeLeavesTheManagersFlagAlone) {
  scene.Tick(1.0 / 60);
  // The listener's volume is global and separate from the manager's own mute, so silence here
  // changes neither isSound nor the main source's mute.
  AudioListener::SetVolume(0);
  EXPECT_EQ(AudioListener::Volume(), 0);
  EXPECT_TRUE(sound->isSound);
  EXPECT_FALSE(main->mute);
}
}  // namespace
