#pragma once
// A canvas that draws nothing and only sums up what it was asked to draw: two frames with the
// same signature put the same pixels on the screen, so the second need not be drawn at all.
// Pictures count by identity and version, so re-uploaded pixels change the signature too.
// Each widget is also summed up on its own with the pixels it covers, so two frames can be
// compared widget by widget and only the rectangle where they differ drawn again.
#include <cstdint>
#include <vector>

#include "platform/engine/Canvas.h"

/// A rectangle of frame pixels (origin top-left, y down); empty when w or h is 0.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  int64_t Area() const { return Empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
  PixelBox Union(const PixelBox& o) const;
  PixelBox Intersect(const PixelBox& o) const;
  bool Overlaps(const PixelBox& o) const { return !Intersect(o).Empty(); }
};

class FrameSignature : public Canvas {
 public:
  /// One widget's share of the frame: what it drew and the pixels it may have touched.
  struct Item {
    uint64_t hash = 0;
    PixelBox box;
    /// Drawn scaled or turned: such copies sample differently when a clip cuts them, so a
    /// partial redraw must take them whole.
    bool wholeOnly = false;
    /// A widget that is one upright picture: which, at which version, and where its texels
    /// fall (frame pixels of texel 0, 0 and per texel), so a change to part of its pixels
    /// redraws only that part. `placement` is the item's sum without the version.
    const Texture* picture = nullptr;
    uint64_t pictureId = 0, pictureVersion = 0, placement = 0;
    float left = 0, top = 0, perTexelX = 1, perTexelY = 1;
    bool operator==(const Item& o) const {
      return hash == o.hash && box.x0 == o.box.x0 && box.y0 == o.box.y0 && box.x1 == o.box.x1 && box.y1 == o.box.y1;
    }
  };
  /// Brackets one widget's drawing.
  void BeginItem();
  void EndItem();
  const std::vector<Item>& Items() const { return items_; }
  /// The pixels where two frames' items differ, a box per change (none when they are the same).
  static std::vector<PixelBox> Difference(const std::vector<Item>& before, const std::vector<Item>& after);
  /// World rectangle of a pixel box on a frame of this signature's size.
  Rect WorldRectOf(const PixelBox& box) const;

  /// Starts a new frame of `pixelWidth` × `pixelHeight`.
  void Begin(int pixelWidth, int pixelHeight);
  uint64_t Value() const { return hash_; }
  /// Pictures drawn this frame whose pixels are still to be decoded (none resident, no
  /// renderer copy yet), so the frame can decode them together before drawing.
  const std::vector<const Texture*>& Undecoded() const { return undecoded_; }
  /// Every picture drawn this frame (texture Ids, repeats included).
  const std::vector<uint64_t>& Pictures() const { return pictures_; }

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
  void Touch(const Affine2D& m, Rect local, bool exact);
  /// The frame pixels a change to `texels` of an item's picture may touch.
  static PixelBox PixelsOfTexels(const Item& item, const Texture::ChangedRect& texels);
  uint64_t hash_ = 0;
  std::vector<const Texture*> undecoded_;
  std::vector<uint64_t> pictures_;
  std::vector<Item> items_;
  std::vector<PixelBox> clips_;
  uint64_t itemHash_ = 0;
  PixelBox itemBox_;
  bool itemWholeOnly_ = false;
  int itemDraws_ = 0;
  uint64_t itemVersions_ = 0;
  Item itemPicture_;  // the picture fields of the open item
  bool inItem_ = false;
  int width_ = 0, height_ = 0;
  float perUnit_ = 1;
};
