// The same-size floor of the real-window tour: in a window of the size measured (or
// fullscreen), with the game's software renderer, each frame clears, copies one full-screen
// picture blended (half its pixels translucent) and presents. Prints the frame thread's CPU
// time per frame, median, p99 and max in milliseconds, over FRAMES frames:
//   zestora_floor_window WIDTH HEIGHT [FRAMES] [fullscreen]
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  int width = argc > 2 ? std::atoi(argv[1]) : 1280;
  int height = argc > 2 ? std::atoi(argv[2]) : 720;
  int frames = argc > 3 ? std::max(10, std::atoi(argv[3])) : 120;
  bool fullscreen = argc > 4 && std::strcmp(argv[4], "fullscreen") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "floor window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  std::vector<uint32_t> pixels(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[size_t(y) * width + x] = ((x / 16 + y / 16) % 2 ? 0x80u : 0xFFu) << 24 | uint32_t(x * 255 / width) << 16 | 0x6040u;
  SDL_UpdateTexture(picture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  std::vector<double> costs;
  // The first frames settle the window (mapping, the first expose); they are not counted.
  for (int i = -10; i < frames; ++i) {
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    double start = ThreadMs();
    SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (i >= 0) costs.push_back(ThreadMs() - start);
    SDL_Delay(5);
  }
  std::sort(costs.begin(), costs.end());
  auto at = [&](double q) { return costs[std::min(costs.size() - 1, size_t(q * double(costs.size())))]; };
  std::printf("floor %dx%d median_ms %.3f p99_ms %.3f max_ms %.3f\n", width, height, at(0.5), at(0.99), costs.back());
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
