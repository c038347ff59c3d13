/*
 * Keeps a copy of a picture scaled to the size it is drawn at, and refreshes it as the picture
 * changes. Follow() rebuilds the copy for a new picture, size or format, and otherwise rescales
 * just the area changed since the version it last saw. Scale() blends four neighbouring texels for
 * each pixel.
 */
#include "platform/ui/DrawnSizeCopy.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Where a copy pixel samples its picture: the two texels beside its centre and the weight
// of the second, in 1/256.
struct Tap {
  int first, second, weight;
};

Tap TapAt(int pixel, int pixels, int texels) {
  // Pixel centres are matched to texel centres, hence the halves. From 4 texels to 2 pixels, pixel
  // 0 lands at 0.5: texels 0 and 1, weight 128. The clamp below holds edge pixels inside the
  // picture when enlarging.
  double at = (pixel + 0.5) * double(texels) / double(pixels) - 0.5;
  at = std::clamp(at, 0.0, double(texels - 1));
  int first = std::min(int(at), texels - 1);
  int weight = int(std::lround((at - first) * 256.0));
  return {first, std::min(first + 1, texels - 1), weight};
}

// The copy's span of pixels a change to texels lo..hi (exclusive) may reach.
void Reach(int lo, int hi, int texels, int pixels, int& from, int& to) {
  // Widened by a texel and a pixel on each side, because blending carries a change into its
  // neighbours. Texels 10..20 of 100 shown on 50 pixels reach pixels 3..12.
  double scale = double(pixels) / double(texels);
  from = std::clamp(int(std::floor((lo - 1) * scale)) - 1, 0, pixels);
  to = std::clamp(int(std::ceil((hi + 1) * scale)) + 1, 0, pixels);
}
}  // namespace

const Texture& DrawnSizeCopy::Follow(const Texture& picture, int width, int height) {
  bool fresh = !copy_ || copy_->Width() != width || copy_->Height() != height || copy_->Format() != picture.Format() ||
               madeFrom_ != picture.Id();
  if (fresh) {
    copy_ = Texture::Create(width, height, picture.Format());
    copy_->SetName(picture.Name());
    madeFrom_ = picture.Id();
    Scale(picture, 0, 0, width, height);
    copy_->Apply();
  } else if (version_ != picture.Version()) {
    Texture::ChangedRect changed = picture.ChangedSince(version_);
    if (changed.whole) {
      Scale(picture, 0, 0, width, height);
      copy_->Apply();
    } else if (changed.x0 < changed.x1 && changed.top < changed.bottom) {
      int x0, x1, top, bottom;
      Reach(changed.x0, changed.x1, picture.Width(), width, x0, x1);
      Reach(changed.top, changed.bottom, picture.Height(), height, top, bottom);
      Scale(picture, x0, top, x1, bottom);
      // Scale() counts rows from the top and Apply() from the bottom: rows 10..30 of 100 are
      // passed as 70..90.
      copy_->Apply(x0, height - bottom, x1, height - top);
    }
  }
  // Stored last, so the next call asks for changes made after this one.
  version_ = picture.Version();
  return *copy_;
}

void DrawnSizeCopy::Scale(const Texture& picture, int x0, int top, int x1, int bottom) {
  const int bpp = picture.BytesPerPixel();
  const uint8_t* from = picture.Data();
  const size_t fromStride = picture.Stride();
  uint8_t* to = copy_->Data();
  const size_t toStride = copy_->Stride();
  std::vector<Tap> columns(size_t(std::max(0, x1 - x0)));
  for (int x = x0; x < x1; ++x) columns[size_t(x - x0)] = TapAt(x, copy_->Width(), picture.Width());
  for (int y = top; y < bottom; ++y) {
    Tap row = TapAt(y, copy_->Height(), picture.Height());
    const uint8_t* r0 = from + size_t(row.first) * fromStride;
    const uint8_t* r1 = from + size_t(row.second) * fromStride;
    uint8_t* out = to + size_t(y) * toStride + size_t(x0) * bpp;
    for (const Tap& c : columns) {
      const uint8_t *a = r0 + c.first * bpp, *b = r0 + c.second * bpp;
      const uint8_t *d = r1 + c.first * bpp, *e = r1 + c.second * bpp;
      for (int k = 0; k < bpp; ++k) {
        // Weights of each pair sum to 256, so the two blends scale the value by 65536; adding
        // 32768 before the shift rounds to nearest.
        int upper = a[k] * (256 - c.weight) + b[k] * c.weight;
        int lower = d[k] * (256 - c.weight) + e[k] * c.weight;
        *out++ = uint8_t((upper * (256 - row.weight) + lower * row.weight + 32768) >> 16);
      }
    }
  }
}
