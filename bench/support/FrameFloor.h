#pragma once
// The floor every frame benchmark is measured against, in the same run: clearing the frame and
// drawing one full-screen opaque copy, the least any frame of the game does. It runs in a scene
// of its own and checks that its frame shows the copy: a floor that only clears would make
// every ratio against it look worse than it is.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UITexture.h"

namespace bench {
using Clock = std::chrono::steady_clock;

constexpr uint8_t kFloorBlue = 180;

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

/// The value at `q` (0..1) of the sorted samples.
inline double Quantile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  size_t i = static_cast<size_t>(q * double(samples.size() - 1) + 0.5);
  return samples[std::min(i, samples.size() - 1)];
}

/// Whether the middle pixel of the drawn frame has the floor picture's blue.
inline bool ShowsFloorPicture() {
  FrameSource* source = FrameSource::Current();
  auto probe = Texture::Create(1, 1, TextureFormat::RGBA32);
  Rect middle{float(Screen::Width() / 2), float(Screen::Height() / 2), 1, 1};
  return source && source->ReadFrame(middle, *probe, 0, 0) && probe->GetPixel(0, 0).b == kFloorBlue;
}

/// Median milliseconds of a floor frame (tick, draw and present) over `frames` frames; 0 (and
/// an error line) when the frame does not show the floor's picture.
inline double FloorFrameMs(SdlPlatform& platform, int frames = 120) {
  Scene scene;
  scene.AddSystem(std::make_unique<UIDrawSystem>(&platform.FrameCanvas()));
  auto picture = Texture::Create(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x) picture->SetPixel(x, y, {uint8_t(x), uint8_t(y), kFloorBlue, 255});
  auto* full = scene.CreateObject("Floor")->AddComponent<UITexture>();
  full->mainTexture = picture;
  full->width = Screen::VirtualWidth();
  full->height = Screen::kVirtualHeight;
  scene.RunFrames(2);  // upload outside the measure
  if (!ShowsFloorPicture()) {
    Log::Error("The floor frame does not show its picture: no ratio is measured against it");
    return 0;
  }
  std::vector<double> samples;
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    scene.Tick(1.0 / 60);
    platform.Present();
    samples.push_back(Ms(Clock::now() - t0));
  }
  return Quantile(samples, 0.5);
}

/// A headless platform at 1280×720 without sound, reading the game's pictures; false (and a
/// skipped benchmark) without one.
inline bool OpenHeadless(SdlPlatform& platform, int width = 1280, int height = 720) {
  SdlPlatformOptions options;
  options.headless = true;
  options.sound = false;
  options.width = width;
  options.height = height;
  if (!platform.Init(options)) return false;
  Resources::SetAssetRoot(SdlPlatform::AssetFolder());
  return true;
}
}  // namespace bench
