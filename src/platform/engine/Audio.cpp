/*
 * Sends every sound request to one process-wide backend, at first a silent one that only keeps
 * time. A source gets a voice id from the backend, keeps it, and hands it back to stop the voice,
 * ask about it or change its gain; 0 stands for no voice. The master volume is stored beside the
 * backend, so it outlives a change of backend.
 */
#include "platform/engine/Audio.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"

namespace {
// Silent stand-in: voices "play" for the clip's length of unscaled time.
class NullAudioBackend : public AudioBackend {
 public:
  int Play(const AudioClip& clip, bool loop, float gain) override {
    Record(clip, loop, gain);
    // Ended voices go, so a long run of effects keeps the list short.
    const double now = Time::UnscaledNow();
    std::erase_if(voices_, [&](const Voice& v) { return !v.loop && now >= v.end; });
    // The id is incremented before use, so the first voice is 1 and 0 stays free for "no voice". A
    // 2-second clip started at 10 ends at 12; a looping voice ignores its end.
    voices_.push_back({++nextId_, loop, Time::UnscaledNow() + clip.length});
    return nextId_;
  }
  void Stop(int voice) override {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
  }
  bool IsPlaying(int voice) const override {
    for (auto& v : voices_)
      if (v.id == voice) return v.loop || Time::UnscaledNow() < v.end;
    return false;
  }
  void SetGain(int, float) override {}
  void SetMasterVolume(float) override {}
  std::shared_ptr<AudioClip> Load(const std::string&) override { return nullptr; }

 private:
  struct Voice {
    int id;
    bool loop;
    double end;
  };
  std::vector<Voice> voices_;
  int nextId_ = 0;
};

struct Sound {
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  float masterVolume = 1;
};
Sound& State() { return ProcessState::Get<Sound>(); }
}  // namespace

void AudioBackend::Record(const AudioClip& clip, bool loop, float gain) {
  // Trimming in bulk keeps the costly shift at the front rare: 10001 entries drop to 5001 before
  // the new one is added.
  if (history_.size() > 10000) history_.erase(history_.begin(), history_.begin() + 5000);
  history_.push_back({clip.name, loop, gain, Time::UnscaledNow()});
}

AudioBackend& AudioBackend::Current() { return *State().backend; }

void AudioBackend::SetCurrent(std::unique_ptr<AudioBackend> backend) {
  Sound& sound = State();
  sound.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // A new backend has not been told the stored volume yet, so it must be passed on here.
  sound.backend->SetMasterVolume(sound.masterVolume);
}

float AudioListener::Volume() { return State().masterVolume; }

void AudioListener::SetVolume(float volume) {
  State().masterVolume = std::clamp(volume, 0.0f, 1.0f);
  AudioBackend::Current().SetMasterVolume(State().masterVolume);
}

// voice_ and oneShots_ are left out on purpose: a copy holding the original's ids could stop its
// sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), mute(other.mute),
      playOnAwake(other.playOnAwake), volume(other.volume) {}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  if (voice_) AudioBackend::Current().Stop(voice_);
  // Cleared before the clip check, so a source without a clip ends up silent and holds no old id.
  voice_ = 0;
  if (!clip) return;
  voice_ = AudioBackend::Current().Play(*clip, loop, Gain());
}

void AudioSource::Stop() {
  if (voice_) AudioBackend::Current().Stop(voice_);
  voice_ = 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot) {
  if (!oneShot) return;
  // Ids of finished one-shots are dropped first, or the list would grow with every effect played.
  std::erase_if(oneShots_, [](int v) { return !AudioBackend::Current().IsPlaying(v); });
  if (int v = AudioBackend::Current().Play(*oneShot, false, Gain())) oneShots_.push_back(v);
}

bool AudioSource::IsPlaying() const { return voice_ && AudioBackend::Current().IsPlaying(voice_); }

void AudioSource::SetMute(bool muted) {
  mute = muted;
  auto& backend = AudioBackend::Current();
  if (voice_) backend.SetGain(voice_, Gain());
  for (int v : oneShots_) backend.SetGain(v, Gain());
}

void AudioSource::OnDisable() {
  Stop();
  for (int v : oneShots_) AudioBackend::Current().Stop(v);
  oneShots_.clear();
}

// Harmless after an earlier OnDisable, which left voice_ at 0 and the list empty.
void AudioSource::OnDestroy() { OnDisable(); }

void AudioSource::VisitHandles(HandleVisitor&) {}
