/*
 * Plays clips through SDL_mixer and hands out rising voice ids, kept apart from channel numbers
 * because channels are reused. Load checks a file and attaches its ClipData; Play decodes or
 * streams it and notes the new id on a channel or as the music voice; Stop, IsPlaying and SetGain
 * look that id up again. An id that is no longer noted is ignored, so a late call does not touch a
 * newer sound. Streamed music is handled separately, since the mixer plays one at a time.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/Log.h"

struct SdlAudioBackend::ClipData {
  std::string file;
  Mix_Chunk* chunk = nullptr;  // decoded on first play
  Mix_Music* music = nullptr;  // streamed clips
  bool failed = false;         // decoding failed once: warned, not retried
  // A streamed clip can hold both, once it was played while other music was running and had to be
  // decoded as a chunk.
  ~ClipData() {
    if (chunk) Mix_FreeChunk(chunk);
    if (music) Mix_FreeMusic(music);
  }
};

namespace {
constexpr int kStartChannels = 16;

// A gain of 0.5 becomes 64 of the mixer's 128. The clamp also keeps negative values out, which
// SDL_mixer takes as a question about the current volume.
int MixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// `tail` must be lower case, since only the end of `s` is lowered: "A.OGG" matches ".ogg".
bool EndsWith(const std::string& s, const char* tail) {
  std::string t(tail);
  if (s.size() < t.size()) return false;
  std::string end = s.substr(s.size() - t.size());
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
  return end == t;
}

// The top byte is widened to unsigned first; as an int, a byte of 128 or more would be shifted
// into the sign bit.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// The length of a WAV file from its chunks, without decoding it; nothing when it is no WAV.
std::optional<double> WavSeconds(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) || std::memcmp(riff + 8, "WAVE", 4))
    return std::nullopt;
  uint32_t byteRate = 0;
  // Each chunk starts with a four-letter name and a little-endian size. The walk stops at the
  // sound data or when the file ends.
  for (unsigned char chunk[8]; in.read(reinterpret_cast<char*>(chunk), 8);) {
    uint32_t size = Le32(chunk + 4);
    if (!std::memcmp(chunk, "fmt ", 4)) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
      // The bytes per second are all the length needs: 88200 bytes of data at 176400 a second last
      // 0.5 s.
      byteRate = Le32(fmt + 8);
      // Skips the rest of a longer format chunk and the pad byte RIFF puts after an odd size;
      // without the pad the next header would be read one byte early.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (!std::memcmp(chunk, "data", 4)) {
      // Sound data ahead of the format chunk, or a rate of zero, leaves nothing to divide by.
      if (byteRate == 0) return std::nullopt;
      return double(size) / byteRate;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return std::nullopt;
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound device (") + SDL_GetError() + "): the game runs silent");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("No sound device (") + Mix_GetError() + "): the game runs silent");
    // Undoes the first step, so a failed Open does not leave the audio subsystem running.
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

// Playback is halted before the device closes, and the subsystem goes last, the reverse of Open.
SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::ChannelOf(int voice) const {
  // Free channels hold 0, so looking up voice 0 would otherwise find one of them.
  if (voice <= 0) return -1;
  for (size_t c = 0; c < channelVoice_.size(); ++c)
    if (channelVoice_[c] == voice) return static_cast<int>(c);
  return -1;
}

int SdlAudioBackend::Play(const AudioClip& clip, bool loop, float gain) {
  // Recorded ahead of the early returns, so a clip that cannot be played is noted too.
  Record(clip, loop, gain);
  auto* data = static_cast<ClipData*>(clip.backendData.get());
  if (!data || data->failed) return 0;
  // Music that ended by itself leaves its id in musicVoice_, so the mixer is asked as well. While
  // other music still plays, the clip goes on below and is decoded whole, like a WAV.
  if (data->music && (musicVoice_ == 0 || !Mix_PlayingMusic())) return PlayMusic(*data, loop, gain);
  if (!data->chunk) {
    data->chunk = Mix_LoadWAV(data->file.c_str());
    if (!data->chunk) {
      data->failed = true;
      Log::Warning("Sound " + data->file + " could not be decoded: " + Mix_GetError());
      return 0;
    }
  }
  // The mixer picks a free channel. The last argument counts repeats after the first pass, so 0
  // plays once and -1 loops.
  int channel = Mix_PlayChannel(-1, data->chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: grow rather than cut off a sound the child just caused.
    channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2)), 0);
    // The pool has just doubled, say from 16 to 32; sounds already playing keep their channels and
    // ids, and the new half starts as 0.
    channel = Mix_PlayChannel(-1, data->chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
  }
  Mix_Volume(channel, MixerVolume(gain));
  // Replaces the id of whatever ended on this channel, which makes that older voice unknown from
  // here on.
  channelVoice_[static_cast<size_t>(channel)] = ++nextVoice_;
  return nextVoice_;
}

int SdlAudioBackend::PlayMusic(ClipData& data, bool loop, float gain) {
  // Unlike for channels, this number counts plays, so once is 1 and not 0.
  if (Mix_PlayMusic(data.music, loop ? -1 : 1) != 0) {
    data.failed = true;
    Log::Warning("Sound " + data.file + " could not be played: " + Mix_GetError());
    return 0;
  }
  musicGain_ = gain;
  Mix_VolumeMusic(MixerVolume(gain * masterVolume_));
  musicVoice_ = ++nextVoice_;
  return musicVoice_;
}

void SdlAudioBackend::Stop(int voice) {
  if (voice > 0 && voice == musicVoice_) {
    Mix_HaltMusic();
    musicVoice_ = 0;
    return;
  }
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[static_cast<size_t>(channel)] = 0;
}

bool SdlAudioBackend::IsPlaying(int voice) const {
  if (voice > 0 && voice == musicVoice_) return Mix_PlayingMusic() != 0;
  int channel = ChannelOf(voice);
  // An id stays on its channel after the sound has ended, so finding it is not enough and the
  // mixer has to be asked.
  return channel >= 0 && Mix_Playing(channel);
}

void SdlAudioBackend::SetGain(int voice, float gain) {
  if (voice > 0 && voice == musicVoice_) {
    // Kept without the master volume, so SetMasterVolume can work the product out anew: a gain of
    // 0.5 under a master of 0.5 sets 32 of 128.
    musicGain_ = gain;
    Mix_VolumeMusic(MixerVolume(gain * masterVolume_));
    return;
  }
  int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(gain));
}

// The mixer's master volume leaves the music alone: it is applied to the music's own volume.
void SdlAudioBackend::SetMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  Mix_MasterVolume(MixerVolume(masterVolume_));
  Mix_VolumeMusic(MixerVolume(musicGain_ * masterVolume_));
}

// The whole device stops: the mixer is not called, so a hidden game costs no sound work, and
// a clip started while hidden waits too instead of playing to nobody.
void SdlAudioBackend::SetPaused(bool paused) {
  AudioBackend::SetPaused(paused);
  SDL_PauseAudio(paused ? 1 : 0);
}

std::shared_ptr<AudioClip> SdlAudioBackend::Load(const std::string& file) {
  auto data = std::make_shared<ClipData>();
  data->file = file;
  auto clip = std::make_shared<AudioClip>();
  if (EndsWith(file, ".ogg")) {
    data->music = Mix_LoadMUS(file.c_str());
    if (!data->music) {
      Log::Warning("Sound " + file + " could not be decoded: " + Mix_GetError());
      return nullptr;
    }
    // SDL_mixer gives a negative duration when it cannot tell; the clip then has length 0.
    clip->length = std::max(0.0, Mix_MusicDuration(data->music));
  } else {
    auto seconds = WavSeconds(file);
    if (!seconds) {
      Log::Warning("Sound " + file + " could not be decoded: not a WAV file");
      return nullptr;
    }
    clip->length = *seconds;
  }
  clip->backendData = data;
  return clip;
}
