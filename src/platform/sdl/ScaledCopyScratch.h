#pragma once
// Where SDL's software renderer stretches a picture drawn scaled. Left to itself it makes a
// surface of the drawn size for every scaled copy (blended, tinted or of another format than
// the frame), zeroes it, stretches into it, blends it and frees it again: a pulsing button
// paid more for that surface's pages than for its pixels. The scratch is one target texture
// kept while scaled copies follow each other; the stretch lands there and reaches the frame as
// a copy at one texel per pixel, which a clip cuts exactly. A copy of the picture, version and
// size the scratch already holds (a pulse at the same pixel size, a redraw of the same frame)
// skips the stretch.
#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

class ScaledCopyScratch {
 public:
  explicit ScaledCopyScratch(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ScaledCopyScratch();
  ScaledCopyScratch(const ScaledCopyScratch&) = delete;
  ScaledCopyScratch& operator=(const ScaledCopyScratch&) = delete;

  /// `source` (picture `pictureId` at `version`), part `src`, stretched linearly to `w` × `h`
  /// at the scratch's top-left; nullptr when the renderer cannot draw into a texture (the
  /// caller then lets SDL stretch as it would).
  SDL_Texture* Stretched(SDL_Texture* source, uint64_t pictureId, uint64_t version, const SDL_Rect& src, int w, int h);
  /// A changed frame is about to be drawn: a scratch unused for a few frames, or far larger
  /// than the last frame needed, is let go, so a finished pop does not hold its largest size.
  void FrameBegins();
  /// Changed frames without a scaled copy after which the scratch goes (a pulse rests at
  /// its own size for a dozen frames).
  static constexpr int kIdleFrames = 30;
  /// How many stretches ran (repeats of what the scratch held run none).
  int Stretches() const { return stretches_; }
  /// Bytes the scratch holds now.
  int64_t Bytes() const { return int64_t(width_) * height_ * 4; }

 private:
  void Release();
  /// Says once why the scratch cannot be used, and stops trying.
  SDL_Texture* Fail();
  SDL_Renderer* renderer_;
  SDL_Texture* target_ = nullptr;
  int width_ = 0, height_ = 0;
  int neededW_ = 0, neededH_ = 0;  // the largest copy since the last FrameBegins
  int idleFrames_ = 0;
  bool failed_ = false;
  // What the scratch holds.
  bool holds_ = false;
  uint64_t pictureId_ = 0, version_ = 0;
  int srcX_ = 0, srcY_ = 0, srcW_ = 0, srcH_ = 0, w_ = 0, h_ = 0;
  int stretches_ = 0;
};
