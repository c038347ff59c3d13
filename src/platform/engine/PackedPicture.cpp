/*
 * Keeps an opaque picture as runs of equal colour when that saves enough memory, and as plain RGB
 * bytes when it does not. PackedOpaqueCopy feeds a texture's pixels to a RunPacker in one go,
 * while PackedFrame reads the window in bands from the top down and feeds those. Finish then
 * returns either a plain texture or a deferred one whose callback expands the runs through Unpack.
 * Pixels must arrive in storage order, without gaps between rows, and make up the whole picture
 * before Finish.
 */
#include "platform/engine/PackedPicture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/engine/Texture.h"

namespace {
struct Runs {
  std::vector<uint8_t> lengths;
  std::vector<uint8_t> colours;  // three bytes a run
};

bool Unpack(const Runs& runs, uint8_t* pixels, int width, int height, TextureFormat format) {
  const size_t want = size_t(width) * height;
  const int bpp = format == TextureFormat::RGBA32 ? 4 : 3;
  size_t at = 0;
  for (size_t r = 0; r < runs.lengths.size(); ++r) {
    const uint8_t* colour = &runs.colours[r * 3];
    // Checked before the run is written, so too many runs cannot write past the buffer; too few
    // show up in the final comparison.
    if (at + runs.lengths[r] > want) return false;
    for (size_t end = at + runs.lengths[r]; at < end; ++at) {
      uint8_t* p = pixels + at * bpp;
      std::memcpy(p, colour, 3);
      if (bpp == 4) p[3] = 255;
    }
  }
  return at == want;
}
}  // namespace

namespace {
// Takes pixels in order, top row first, into runs; past `mostRuns` the runs would keep more
// than half of 24 bits, and the pixels are kept plain instead.
class RunPacker {
 public:
  // A run costs four bytes, one of length and three of colour. For 100 × 100 pixels, half of the
  // 30000 plain bytes is 15000, which allows 3750 runs. mostRuns_ is computed from count_, so
  // count_ must stay declared before it.
  RunPacker(int width, int height)
      : width_(width), height_(height), count_(size_t(width) * height), mostRuns_(count_ * 3 / 2 / 4),
        runs_(std::make_shared<Runs>()) {}
  void Add(const uint8_t* pixels, size_t count, int bpp) {
    if (!plain_.empty() || plainWanted_) {
      for (size_t i = 0; i < count; ++i) plain_.insert(plain_.end(), pixels + i * bpp, pixels + i * bpp + 3);
      return;
    }
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* colour = pixels + i * bpp;
      // The last run carries over between Add calls, so a band's edge does not split it. A length
      // is one byte: 300 equal pixels become runs of 255 and 45.
      if (!runs_->lengths.empty() && runs_->lengths.back() < 255 && std::memcmp(&runs_->colours[runs_->colours.size() - 3], colour, 3) == 0) {
        ++runs_->lengths.back();
        continue;
      }
      runs_->lengths.push_back(1);
      runs_->colours.insert(runs_->colours.end(), colour, colour + 3);
      if (runs_->lengths.size() > mostRuns_) {
        GoPlain();
        // GoPlain has already expanded pixel i from its new run, so the rest starts at i + 1.
        for (size_t j = i + 1; j < count; ++j)
          plain_.insert(plain_.end(), pixels + j * bpp, pixels + j * bpp + 3);
        return;
      }
    }
  }
  std::shared_ptr<Texture> Finish() {
    if (plainWanted_) {
      auto plain = Texture::Create(width_, height_, TextureFormat::RGB24);
      if (plain_.size() == plain->Stride() * size_t(height_)) std::memcpy(plain->Data(), plain_.data(), plain_.size());
      return plain;
    }
    runs_->lengths.shrink_to_fit();
    runs_->colours.shrink_to_fit();
    // The callback shares ownership of the runs, which keeps them alive after the packer is gone.
    return Texture::CreateDeferred(width_, height_, TextureFormat::RGB24,
                                   [runs = runs_](uint8_t* out, int w, int h, TextureFormat format) {
                                     return Unpack(*runs, out, w, h, format);
                                   });
  }

 private:
  void GoPlain() {
    plainWanted_ = true;
    // Room for the whole picture at once, so later bands are appended without reallocating.
    plain_.reserve(count_ * 3);
    for (size_t r = 0; r < runs_->lengths.size(); ++r)
      for (int k = 0; k < runs_->lengths[r]; ++k)
        plain_.insert(plain_.end(), &runs_->colours[r * 3], &runs_->colours[r * 3] + 3);
    runs_ = std::make_shared<Runs>();
  }
  int width_, height_;
  size_t count_, mostRuns_;
  std::shared_ptr<Runs> runs_;
  bool plainWanted_ = false;
  std::vector<uint8_t> plain_;
};
}  // namespace

std::shared_ptr<Texture> PackedOpaqueCopy(const Texture& picture) {
  RunPacker packer(picture.Width(), picture.Height());
  // The source's pixel size is only the step between pixels: three bytes of each are kept, so a
  // fourth, alpha, is dropped.
  packer.Add(picture.Data(), size_t(picture.Width()) * picture.Height(), picture.BytesPerPixel());
  auto packed = packer.Finish();
  packed->SetName(picture.Name());
  packed->SetNativeSize(picture.NativeWidth(), picture.NativeHeight());
  return packed;
}

std::shared_ptr<Texture> PackedFrame(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  RunPacker packer(width, height);
  // About 256 kB a band: small beside the frame, large enough that reads stay few.
  const int bandRows = std::max(1, std::min(height, (256 << 10) / (width * 3)));
  auto band = Texture::Create(width, bandRows, TextureFormat::RGB24);
  for (int top = 0; top < height; top += bandRows) {
    const int rows = std::min(bandRows, height - top);
    // Window pixels count from the bottom: this band's lowest row is height - top - rows. A
    // short last band lands in the band's lowest rows, stored last.
    if (!band->ReadPixels({0, float(height - top - rows), float(width), float(rows)}, 0, 0)) return nullptr;
    // At 1000 × 200 a band has 87 rows, so the last one has 26, read from window row 0; skipping
    // 61 stored rows reaches them.
    packer.Add(band->Data() + size_t(bandRows - rows) * band->Stride(), size_t(width) * rows, 3);
  }
  return packer.Finish();
}
