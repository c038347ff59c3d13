#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"

namespace {
constexpr int kStartChannels = 16;

int MixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound device (") + SDL_GetError() + "): the game runs silent");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("No sound device (") + Mix_GetError() + "): the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  Uint16 format = 0;
  if (Mix_QuerySpec(&backend->frequency_, &format, &backend->channels_)) backend->bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  backend->channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kStartChannels)), 0);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::ChannelOf(int voice) const {
  if (voice <= 0) return -1;
  for (size_t c = 0; c < channelVoice_.size(); ++c)
    if (channelVoice_[c] == voice) return static_cast<int>(c);
  return -1;
}

int SdlAudioBackend::Play(const AudioClip& clip, bool loop, float gain) {
  Record(clip, loop, gain);
  auto* chunk = static_cast<Mix_Chunk*>(clip.backendData.get());
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: grow rather than cut off a sound the child just caused.
    channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2)), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
  }
  Mix_Volume(channel, MixerVolume(gain));
  channelVoice_[static_cast<size_t>(channel)] = ++nextVoice_;
  return nextVoice_;
}

void SdlAudioBackend::Stop(int voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[static_cast<size_t>(channel)] = 0;
}

bool SdlAudioBackend::IsPlaying(int voice) const {
  int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel);
}

void SdlAudioBackend::SetGain(int voice, float gain) {
  int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(gain));
}

void SdlAudioBackend::SetMasterVolume(float volume) { Mix_MasterVolume(MixerVolume(volume)); }

// The whole device stops: the mixer is not called, so a hidden game costs no sound work, and
// a clip started while hidden waits too instead of playing to nobody.
void SdlAudioBackend::SetPaused(bool paused) {
  AudioBackend::SetPaused(paused);
  SDL_PauseAudio(paused ? 1 : 0);
}

std::shared_ptr<AudioClip> SdlAudioBackend::Load(const std::string& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    Log::Warning("Sound " + file + " could not be decoded: " + Mix_GetError());
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  double bytesPerSecond = double(frequency_) * channels_ * bytesPerSample_;
  clip->length = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
  clip->backendData = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
  return clip;
}
