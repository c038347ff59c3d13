#pragma once
// Reads the drawn frame back from the renderer (Texture::ReadPixels), bottom-left origin.
#include "platform/engine/Texture.h"

class SdlCanvas;
struct SDL_Renderer;

class SdlFrameSource : public FrameSource {
 public:
  SdlFrameSource(SDL_Renderer* renderer, const SdlCanvas& canvas) : renderer_(renderer), canvas_(canvas) {}
  /// Copies the part of `source` inside both the frame and `into`; false when nothing was drawn.
  bool ReadFrame(Rect source, Texture& into, int destX, int destY) override;

 private:
  SDL_Renderer* renderer_;
  const SdlCanvas& canvas_;
};
