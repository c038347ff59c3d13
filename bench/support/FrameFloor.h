#pragma once
// The floor every frame benchmark is measured against, in the same run: clearing the frame and
// drawing one full-screen opaque copy, the least any frame of the game does. It runs in a scene
// of its own, made and gone before the measured scene exists (handles resolve in the newest
// scene, so two live scenes would draw each other's widgets).
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UITexture.h"

namespace bench {
using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

/// The value at `q` (0..1) of the sorted samples.
inline double Quantile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  size_t i = static_cast<size_t>(q * double(samples.size() - 1) + 0.5);
  return samples[std::min(i, samples.size() - 1)];
}

/// Median milliseconds of a floor frame (tick, draw and present) over `frames` frames.
inline double FloorFrameMs(SdlPlatform& platform, int frames = 120) {
  Scene scene;
  scene.AddSystem(std::make_unique<UIDrawSystem>(&platform.FrameCanvas()));
  auto picture = Texture::Create(Screen::Width(), Screen::Height(), TextureFormat::RGB24);
  for (int y = 0; y < picture->Height(); ++y)
    for (int x = 0; x < picture->Width(); ++x) picture->SetPixel(x, y, {uint8_t(x), uint8_t(y), 180, 255});
  auto* full = scene.CreateObject("Floor")->AddComponent<UITexture>();
  full->mainTexture = picture;
  full->width = Screen::VirtualWidth();
  full->height = Screen::kVirtualHeight;
  scene.RunFrames(2);  // upload outside the measure
  std::vector<double> samples;
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    scene.Tick(1.0 / 60);
    platform.Present();
    samples.push_back(Ms(Clock::now() - t0));
  }
  return Quantile(samples, 0.5);
}

/// A headless platform at 1280×720 without sound; false (and a skipped benchmark) without one.
inline bool OpenHeadless(SdlPlatform& platform, int width = 1280, int height = 720) {
  SdlPlatformOptions options;
  options.headless = true;
  options.sound = false;
  options.width = width;
  options.height = height;
  return platform.Init(options);
}
}  // namespace bench
