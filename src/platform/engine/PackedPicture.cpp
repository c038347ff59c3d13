#include "platform/engine/PackedPicture.h"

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

std::shared_ptr<Texture> PackedOpaqueCopy(const Texture& picture) {
  const int width = picture.Width(), height = picture.Height();
  const size_t count = size_t(width) * height;
  const int bpp = picture.BytesPerPixel();
  const uint8_t* pixels = picture.Data();
  // A run costs four bytes; past this many, the runs would keep more than half of 24 bits.
  const size_t mostRuns = count * 3 / 2 / 4;
  auto runs = std::make_shared<Runs>();
  for (size_t i = 0; i < count;) {
    const uint8_t* colour = pixels + i * bpp;
    size_t j = i + 1;
    while (j < count && j - i < 255 && std::memcmp(pixels + j * bpp, colour, 3) == 0) ++j;
    runs->lengths.push_back(uint8_t(j - i));
    runs->colours.insert(runs->colours.end(), colour, colour + 3);
    if (runs->lengths.size() > mostRuns) return picture.OpaqueCopy();
    i = j;
  }
  runs->lengths.shrink_to_fit();
  runs->colours.shrink_to_fit();
  auto packed = Texture::CreateDeferred(width, height, TextureFormat::RGB24,
                                        [runs](uint8_t* out, int w, int h, TextureFormat format) {
                                          return Unpack(*runs, out, w, h, format);
                                        });
  packed->SetName(picture.Name());
  packed->SetNativeSize(picture.NativeWidth(), picture.NativeHeight());
  return packed;
}
