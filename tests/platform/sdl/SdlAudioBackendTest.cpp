#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/SdlAudioBackend.h"

namespace {
namespace fs = std::filesystem;

// A mono 16-bit WAV of `seconds` of a soft tone.
void WriteWav(const fs::path& file, double seconds) {
  const int rate = 22050;
  const int samples = static_cast<int>(rate * seconds);
  std::vector<int16_t> data(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) data[size_t(i)] = int16_t(3000 * std::sin(i * 0.05));
  auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(file, std::ios::binary);
  o << "RIFF";
  u32(o, 36 + samples * 2);
  o << "WAVEfmt ";
  u32(o, 16), u16(o, 1), u16(o, 1), u32(o, rate), u32(o, rate * 2), u16(o, 2), u16(o, 16);
  o << "data";
  u32(o, samples * 2);
  o.write(reinterpret_cast<const char*>(data.data()), samples * 2);
}

// Forces an SDL hint for one test and puts the previous state back.
class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  }
  ~ScopedAudioDriver() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }
};
}  // namespace

// Without a device: one warning, the silent backend takes over and the game's sounds still
// "play" (recorded) so nothing else changes.
TEST(SdlAudioBackend, NoDeviceWarnsOnceAndTheGameRunsSilent) {
  ScopedAudioDriver none("no-such-sound-driver");
  Log::Clear();
  auto backend = SdlAudioBackend::Open();
  EXPECT_EQ(backend, nullptr);
  EXPECT_EQ(Log::Count("No sound device", LogLevel::Warning), 1);
  EXPECT_EQ(Log::Lines().size(), 1u);
  AudioBackend::SetCurrent(std::move(backend));

  Scene scene;
  auto* source = scene.CreateObject("Speaker")->AddComponent<AudioSource>();
  auto clip = std::make_shared<AudioClip>();
  clip->name = "Tap";
  clip->length = 0.5;
  AudioBackend::Current().ClearHistory();
  source->PlayOneShot(clip);
  scene.RunFrames(3);
  ASSERT_EQ(AudioBackend::Current().History().size(), 1u);
  EXPECT_EQ(AudioBackend::Current().History()[0].clip, "Tap");
  EXPECT_EQ(Log::Lines().size(), 1u);
}

// One-shots mix over a loop and over each other, each voice stops on its own, and the
// backend's history records every play with its gain.
TEST(SdlAudioBackend, VoicesMixIndependently) {
  ScopedAudioDriver dummy("dummy");
  auto folder = fs::temp_directory_path() / ("zestora-audio-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  WriteWav(folder / "Short.wav", 0.5);
  WriteWav(folder / "Loop.wav", 0.2);
  std::ofstream(folder / "Broken.wav") << "RIFF nonsense";

  auto backend = SdlAudioBackend::Open();
  ASSERT_TRUE(backend);
  auto shortClip = backend->Load((folder / "Short.wav").string());
  auto loopClip = backend->Load((folder / "Loop.wav").string());
  ASSERT_TRUE(shortClip && loopClip);
  shortClip->name = "Short";
  loopClip->name = "Loop";
  EXPECT_NEAR(shortClip->length, 0.5, 0.02);

  Log::Clear();
  EXPECT_EQ(backend->Load((folder / "Broken.wav").string()), nullptr);
  EXPECT_EQ(Log::Count("could not be decoded", LogLevel::Warning), 1);

  int loop = backend->Play(*loopClip, true, 0.5f);
  int a = backend->Play(*shortClip, false, 1);
  int b = backend->Play(*shortClip, false, 0);
  ASSERT_GT(loop, 0);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_TRUE(a != b && a != loop);
  EXPECT_TRUE(backend->IsPlaying(loop) && backend->IsPlaying(a) && backend->IsPlaying(b));
  backend->Stop(a);
  EXPECT_FALSE(backend->IsPlaying(a));
  EXPECT_TRUE(backend->IsPlaying(b));
  EXPECT_TRUE(backend->IsPlaying(loop));
  SDL_Delay(400);  // the loop outlasts its 0.2 s clip
  EXPECT_TRUE(backend->IsPlaying(loop));
  backend->Stop(loop);
  EXPECT_FALSE(backend->IsPlaying(loop));
  backend->SetMasterVolume(0.3f);

  ASSERT_EQ(backend->History().size(), 3u);
  EXPECT_EQ(backend->History()[0].clip, "Loop");
  EXPECT_TRUE(backend->History()[0].loop);
  EXPECT_FLOAT_EQ(backend->History()[2].gain, 0);

  // More voices than channels: the mixer grows instead of refusing.
  for (int i = 0; i < 40; ++i) EXPECT_GT(backend->Play(*shortClip, false, 0.1f), 0) << i;
  backend.reset();
  shortClip.reset();  // freeing a clip after the device closed is harmless
  fs::remove_all(folder);
}

// Start-up decodes nothing: a WAV is decoded on its first play (a bad one warns then, once),
// and the music streams from its file; a second music at the same time still plays.
TEST(SdlAudioBackend, ClipsDecodeWhenFirstPlayedAndMusicStreams) {
  ScopedAudioDriver dummy("dummy");
  auto folder = fs::temp_directory_path() / ("zestora-audio-lazy-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  WriteWav(folder / "Bad.wav", 0.25);
  {
    // A valid header over a sample format no decoder knows.
    std::fstream f(folder / "Bad.wav", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(20);
    const char unknownFormat[2] = {0x55, 0x55};
    f.write(unknownFormat, 2);
  }
  auto backend = SdlAudioBackend::Open();
  ASSERT_TRUE(backend);
  Log::Clear();
  auto bad = backend->Load((folder / "Bad.wav").string());
  ASSERT_TRUE(bad);
  EXPECT_NEAR(bad->length, 0.25, 0.01) << "the length comes from the header";
  EXPECT_EQ(Log::Count("could not be decoded"), 0) << "nothing decoded yet";
  EXPECT_EQ(backend->Play(*bad, false, 1), 0);
  EXPECT_EQ(backend->Play(*bad, false, 1), 0);
  EXPECT_EQ(Log::Count("could not be decoded", LogLevel::Warning), 1);

  const std::string sounds = std::string(ZESTORA_SOURCE_DIR) + "/assets/Sounds/";
  auto menu = backend->Load(sounds + "MenuBG.ogg");
  auto game = backend->Load(sounds + "GameBG.ogg");
  ASSERT_TRUE(menu && game);
  EXPECT_GT(menu->length, 1.0);
  int streamed = backend->Play(*menu, true, 0.5f);
  int second = backend->Play(*game, true, 0.5f);
  ASSERT_GT(streamed, 0);
  ASSERT_GT(second, 0);
  EXPECT_TRUE(backend->IsPlaying(streamed) && backend->IsPlaying(second));
  backend->SetGain(streamed, 0.2f);
  backend->Stop(streamed);
  EXPECT_FALSE(backend->IsPlaying(streamed));
  EXPECT_TRUE(backend->IsPlaying(second));
  int again = backend->Play(*menu, false, 1);
  EXPECT_TRUE(backend->IsPlaying(again));
  backend.reset();
  fs::remove_all(folder);
}
