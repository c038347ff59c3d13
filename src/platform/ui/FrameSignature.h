#pragma once
// A canvas that draws nothing and only sums up what it was asked to draw: two frames with the
// same signature put the same pixels on the screen, so the second need not be drawn at all.
// Pictures count by identity and version, so re-uploaded pixels change the signature too.
#include <cstdint>
#include <vector>

#include "platform/engine/Canvas.h"

class FrameSignature : public Canvas {
 public:
  /// Starts a new frame of `pixelWidth` × `pixelHeight`.
  void Begin(int pixelWidth, int pixelHeight);
  uint64_t Value() const { return hash_; }
  /// Pictures drawn this frame whose pixels are still to be decoded (none resident, no
  /// renderer copy yet), so the frame can decode them together before drawing.
  const std::vector<const Texture*>& Undecoded() const { return undecoded_; }

  void Clear(Color color) override;
  void DrawTexture(const Texture& texture, const Affine2D& worldFromLocal, Rect localRect, Rect uv,
                   Color tint) override;
  void FillRect(const Affine2D& worldFromLocal, Rect localRect, Color color) override;
  void PushClip(Rect worldRect) override;
  void PopClip() override;
  int PixelWidth() const override { return width_; }
  int PixelHeight() const override { return height_; }

 private:
  void Mix(uint64_t value);
  void Mix(float value);
  void Mix(const Affine2D& m);
  void Mix(Rect r);
  void Mix(Color c);
  uint64_t hash_ = 0;
  std::vector<const Texture*> undecoded_;
  int width_ = 0, height_ = 0;
};
