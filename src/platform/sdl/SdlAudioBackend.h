#pragma once
// Sound through SDL_mixer, one mixer channel per voice, so one-shots play over loops and over
// each other. Start-up stays quick: a WAV clip is only checked when loaded and decoded when
// first played; an OGG clip (the background music) is streamed from its file while it plays
// (a second OGG playing at the same time is decoded into memory instead).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"

class SdlAudioBackend : public AudioBackend {
 public:
  /// Opens the sound device; nullptr with one warning when there is none (the caller then
  /// keeps the silent backend, which still records what would have played).
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;

  int Play(const AudioClip& clip, bool loop, float gain) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetGain(int voice, float gain) override;
  void SetMasterVolume(float volume) override;
  void SetPaused(bool paused) override;
  std::shared_ptr<AudioClip> Load(const std::string& file) override;

  struct ClipData;

 private:
  SdlAudioBackend() = default;
  int ChannelOf(int voice) const;
  int PlayMusic(ClipData& data, bool loop, float gain);
  std::vector<int> channelVoice_;  // voice id playing on each mixer channel, 0 when none
  int musicVoice_ = 0;             // voice id of the streamed music, 0 when none
  float musicGain_ = 1;
  float masterVolume_ = 1;
  int nextVoice_ = 0;
  int frequency_ = 44100, channels_ = 2, bytesPerSample_ = 2;
};
