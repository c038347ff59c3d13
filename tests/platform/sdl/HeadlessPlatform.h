#pragma once
// A headless SDL platform for one test: the same renderer the game draws with, no display.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/UIDrawSystem.h"

class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(int width = 1280, int height = 720, bool sound = false) {
    SdlPlatformOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    options.sound = sound;
    ok = platform.Init(options);
  }
  SdlCanvas& Canvas() { return platform.BackendCanvas(); }
  SdlPlatform platform;
  bool ok = false;
};

// The draw pass on `h`'s canvas, added to `scene`: every frame drawn whole, or (`skipping`) as
// the game's loop draws, unchanged frames skipped and changes drawn in part.
inline UIDrawSystem* AddDrawSystem(Scene& scene, HeadlessPlatform& h, bool skipping) {
  auto* draw = new UIDrawSystem(&h.Canvas());
  draw->skipUnchangedFrames = skipping;
  scene.AddSystem(std::unique_ptr<FrameSystem>(draw));
  return draw;
}

// A texture filled with one colour.
inline std::shared_ptr<Texture> SolidTexture(int w, int h, Color32 c, TextureFormat f = TextureFormat::RGBA32) {
  auto t = Texture::Create(w, h, f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
  return t;
}

// Reads the whole drawn frame (bottom-left origin).
inline std::shared_ptr<Texture> GrabFrame(SdlCanvas& canvas, TextureFormat f = TextureFormat::RGBA32) {
  auto frame = Texture::Create(canvas.PixelWidth(), canvas.PixelHeight(), f);
  EXPECT_TRUE(frame->ReadPixels({0, 0, float(frame->Width()), float(frame->Height())}, 0, 0));
  return frame;
}
