#include "platform/sdl/ScaledCopyScratch.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"

namespace {
// Grown in steps, so a pop that grows a little each frame does not make a texture each frame.
int RoundedUp(int n) { return (n + 63) / 64 * 64; }
}  // namespace

ScaledCopyScratch::~ScaledCopyScratch() { Release(); }

void ScaledCopyScratch::Release() {
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  width_ = height_ = 0;
  holds_ = false;
}

SDL_Texture* ScaledCopyScratch::Fail() {
  Log::Warning(std::string("Scaled pictures are stretched by SDL alone from now on: ") + SDL_GetError());
  failed_ = true;
  Release();
  return nullptr;
}

void ScaledCopyScratch::FrameBegins() {
  idleFrames_ = neededW_ > 0 ? 0 : idleFrames_ + 1;
  // Let go after a while unused, or when it is over twice what the last frame needed (a pop
  // that grew it has ended); a pulse touching its rest size now and then keeps it.
  int64_t needed = int64_t(RoundedUp(neededW_)) * RoundedUp(neededH_);
  if (idleFrames_ >= kIdleFrames || (neededW_ > 0 && int64_t(width_) * height_ > 2 * needed)) Release();
  neededW_ = neededH_ = 0;
}

SDL_Texture* ScaledCopyScratch::Stretched(SDL_Texture* source, uint64_t pictureId, uint64_t version, const SDL_Rect& src,
                                          int w, int h) {
  neededW_ = std::max(neededW_, w);
  neededH_ = std::max(neededH_, h);
  if (holds_ && pictureId == pictureId_ && version == version_ && src.x == srcX_ && src.y == srcY_ && src.w == srcW_ &&
      src.h == srcH_ && w == w_ && h == h_)
    return target_;
  if (failed_) return nullptr;
  if (w > width_ || h > height_) {
    int wantW = RoundedUp(std::max(w, width_)), wantH = RoundedUp(std::max(h, height_));
    Release();
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, wantW, wantH);
    if (!target_) return Fail();
    width_ = wantW;
    height_ = wantH;
  }
  holds_ = false;
  SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target_) != 0) return Fail();
  // A plain stretch: same format, no blending and no tint, SDL's fast linear path.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetTextureScaleMode(source, SDL_ScaleModeLinear);
  SDL_Rect at{0, 0, w, h};
  SDL_RenderCopy(renderer_, source, &src, &at);
  SDL_SetRenderTarget(renderer_, frame);
  ++stretches_;
  holds_ = true;
  pictureId_ = pictureId;
  version_ = version;
  srcX_ = src.x;
  srcY_ = src.y;
  srcW_ = src.w;
  srcH_ = src.h;
  w_ = w;
  h_ = h;
  return target_;
}
