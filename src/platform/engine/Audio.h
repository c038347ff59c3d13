#pragma once
// Sound: clips loaded by path, audio sources (components) and one global output volume.
// The mixing is the backend's; without a device the null backend keeps the game silent but
// still records what would have played.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class AudioClip {
 public:
  std::string name;     // resource name without its folder ("ButtonClick")
  double length = 0;    // seconds
  std::shared_ptr<void> backendData;
};

// What reaches the sound device. One voice per playing clip.
class AudioBackend {
 public:
  struct Played {
    std::string clip;
    bool loop;
    float gain;      // source volume, 0 when the source is muted
    double at;       // unscaled time it started
  };
  virtual ~AudioBackend() = default;
  /// Starts `clip`; returns a voice id (> 0), or 0 when it could not play.
  virtual int Play(const AudioClip& clip, bool loop, float gain) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetGain(int voice, float gain) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  /// Holds every voice where it is (the window was hidden) or lets them go on.
  virtual void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }
  /// Loads a clip file; nullptr when it cannot.
  virtual std::shared_ptr<AudioClip> Load(const std::string& file) = 0;

  /// Every play request since the last ClearHistory (for tests and the automation driver).
  const std::vector<Played>& History() const { return history_; }
  void ClearHistory() { history_.clear(); }

  static AudioBackend& Current();
  /// Installs a backend (nullptr: back to the silent one).
  static void SetCurrent(std::unique_ptr<AudioBackend> backend);

 protected:
  void Record(const AudioClip& clip, bool loop, float gain);

 private:
  std::vector<Played> history_;
  bool paused_ = false;
};

// The global output volume over everything (0 to 1).
class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float volume);
};

class AudioSource : public Component {
  DECLARE_COMPONENT(AudioSource)
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  float volume = 1;

  AudioSource() = default;
  AudioSource(const AudioSource& other);

  /// Plays `clip` from its start (stopping what this source's own clip was playing).
  void Play();
  void Stop();
  /// Plays a clip once over whatever this source plays.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot);
  /// Whether the source's own clip is playing.
  bool IsPlaying() const;
  void SetMute(bool muted);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float Gain() const { return mute ? 0.0f : volume; }
  int voice_ = 0;
  std::vector<int> oneShots_;
};
