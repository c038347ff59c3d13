// PNG encoding of a drawn 1280x720 frame: our libpng encoder against SDL_image's, same frame,
// same run.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/sdl/PngEncoder.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/FrameFloor.h"

namespace {
using bench::Clock;
using bench::Ms;

void BM_PngEncodeFrame(benchmark::State& state) {
  SdlPlatform platform;
  if (!bench::OpenHeadless(platform)) {
    state.SkipWithError("no headless renderer");
    return;
  }
  // A frame of the game's own flat cartoon art: a background and a few pictures on it.
  Canvas& canvas = platform.FrameCanvas();
  canvas.Clear({1, 1, 1, 1});
  if (auto bg = Resources::LoadTexture("BG/1"))
    canvas.DrawTexture(*bg, Affine2D{}, {-800, -360, 1600, 720}, {0, 0, 1, 1}, {1, 1, 1, 1});
  const char* pictures[] = {"Drinks/1", "Fries/1", "BunItems/BaseBun1", "BunItems/Patty1", "UI/Play"};
  // The five pictures are placed at x = -500, -250, 0, 250 and 500; one that does not load leaves
  // its place empty.
  for (int i = 0; i < 5; ++i)
    if (auto t = Resources::LoadTexture(pictures[i]))
      canvas.DrawTexture(*t, Affine2D::Make({-500.0f + i * 250, -100, 0}, 0, Vector3::One()),
                         {0, 0, t->NativeWidth(), t->NativeHeight()}, {0, 0, 1, 1}, {1, 1, 1, 1});
  auto frame = Texture::Create(1280, 720, TextureFormat::RGB24);
  if (!frame->ReadPixels({0, 0, 1280, 720}, 0, 0)) {
    state.SkipWithError("frame not readable");
    return;
  }
  // The surface borrows the texture's pixels without copying them, so the texture must outlive it.
  // The row length comes from Stride, as rows may be padded.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame->Data(), 1280, 720, 24, int(frame->Stride()),
                                                            SDL_PIXELFORMAT_RGB24);
  // A memory stream cannot grow. 8 MiB is about three times the raw frame of 1280 × 720 × 3 =
  // 2,764,800 bytes.
  std::vector<uint8_t> sdlBuffer(8 << 20);
  std::vector<uint8_t> ours;
  Clock::duration oursTime{}, sdlTime{};
  size_t sdlBytes = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    PngEncoder::Encode(*frame, ours);
    auto t1 = Clock::now();
    SDL_RWops* rw = SDL_RWFromMem(sdlBuffer.data(), int(sdlBuffer.size()));
    // The 0 leaves the stream open, so that its position can still be read as the file's size
    // before it is closed.
    IMG_SavePNG_RW(surface, rw, 0);
    sdlBytes = size_t(SDL_RWtell(rw));
    SDL_RWclose(rw);
    auto t2 = Clock::now();
    oursTime += t1 - t0;
    sdlTime += t2 - t1;
  }
  double n = double(state.iterations());
  state.counters["ours_ms"] = Ms(oursTime) / n;
  state.counters["img_savepng_ms"] = Ms(sdlTime) / n;
  // Both totals cover the same iterations, so their count cancels out; below 1, our encoder is the
  // faster.
  state.counters["ratio"] = Ms(oursTime) / Ms(sdlTime);
  state.counters["ours_kb"] = ours.size() / 1024.0;
  state.counters["img_savepng_kb"] = sdlBytes / 1024.0;
  SDL_FreeSurface(surface);
  platform.Shutdown();
}
}  // namespace

// The time the library itself reports covers both encoders together; only the counters tell them
// apart.
BENCHMARK(BM_PngEncodeFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// This defines main, so bench/memory/GamesInOneProcess.cpp, which has its own, must be a separate
// program.
BENCHMARK_MAIN();
