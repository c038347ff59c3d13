#pragma once
// The engine's Canvas over an SDL renderer. World coordinates are virtual units (origin at
// the screen centre, y up, 720 units high or more, see Screen) mapped onto the renderer's pixels.
#include <vector>

#include "platform/engine/Canvas.h"
#include "platform/sdl/ScaledCopyScratch.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;

class SdlCanvas : public Canvas, public PixelLender {
 public:
  /// `software`: SDL's software renderer draws, which filters rotated copies only at great cost.
  SdlCanvas(SDL_Renderer* renderer, bool software);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void Clear(Color color) override;
  void DrawTexture(const Texture& texture, const Affine2D& worldFromLocal, Rect localRect, Rect uv,
                   Color tint) override;
  void FillRect(const Affine2D& worldFromLocal, Rect localRect, Color color) override;
  void PushClip(Rect worldRect) override;
  void PopClip() override;
  int PixelWidth() const override;
  int PixelHeight() const override;
  bool KeepsFrame() const override { return software_; }
  void WholeFrameDrawn() override;
  void PartDrawn(Rect worldRect) override;
  void ShowsOnly(std::vector<uint64_t> pictureIds) override;
  void Prepare(const Texture& texture) override;
  std::unique_ptr<BackendRows> TakeRows(const Texture& texture) override;
  bool Lend(Texture& texture) override { return textures_.Lend(texture); }
  bool KeepPixels(int x0, int y0, int x1, int y1) override;
  bool RestoreKeptPixels() override;
  void DropKeptPixels() override;

  /// World position to renderer pixels (origin top-left, y down, as SDL counts).
  Vector2 ToPixels(Vector2 world) const;
  /// Whether anything was drawn since the canvas was made (a frame exists to read back).
  bool HasFrame() const { return hasFrame_; }
  /// Re-reads the renderer's output size (after the window changed size).
  void RefreshSize();
  SdlTextureCache& Textures() { return textures_; }
  /// Whether only parts of the frame were drawn since the last call, and which (renderer
  /// pixels); false: show the whole frame. Each call starts the next frame's count.
  bool TakeShownParts(std::vector<PixelRect>& parts);
  /// Parts kept apart at most; more are shown as the one rectangle around them.
  static constexpr size_t kMostParts = 8;
  const ScaledCopyScratch& Scratch() const { return scratch_; }

 private:
  /// Two triangles over `local` placed by `m`, sampling `uv` of `texture` (none: flat colour).
  void DrawQuad(SDL_Texture* texture, const Affine2D& m, Rect local, Rect uv, const SDL_Color& color);
  void ApplyClip();
  PixelRect ToPixelRect(Rect world) const;
  enum class Drawn { Nothing, Part, Whole };
  Drawn drawn_ = Drawn::Whole;
  std::vector<PixelRect> parts_;
  SDL_Renderer* renderer_;
  SdlTextureCache textures_;
  ScaledCopyScratch scratch_;
  // Pixels kept by KeepPixels, in the frame's own format, so putting them back is a copy.
  SDL_Texture* kept_ = nullptr;
  int keptCapacityW_ = 0, keptCapacityH_ = 0;
  int keptX_ = 0, keptY_ = 0, keptW_ = 0, keptH_ = 0;
  bool software_;
  int width_ = 0, height_ = 0;
  float pixelsPerUnit_ = 1;
  std::vector<PixelRect> clips_;
  bool hasFrame_ = false;
};
