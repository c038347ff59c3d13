// Any bytes where the album keeps a photo's thumbnail: the reader takes them only as a picture
// of exactly the thumbnail's size, anything else is made again from the photo, and what was
// made reads back from the cache pixel for pixel the next time.
#include <cstring>
#include <filesystem>

#include "FuzzFile.h"
#include "album/AlbumPhotos.h"
#include "album/Thumbnails.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/sdl/SdlImageCodec.h"

namespace {
bool SamePixels(const Texture& a, const Texture& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (Log::SetEcho(false), true);
  (void)quiet;
  static SdlImageCodec codec;
  // The photo's shape from the first byte, so the size the entry must have varies too.
  // Small photos, three of them shrunk (one on each side) and one that fits as it is.
  static const int kShapes[][2] = {{64, 36}, {400, 30}, {24, 220}, {330, 200}};
  static const std::vector<std::vector<uint8_t>> photosAsPng = [] {
    std::vector<std::vector<uint8_t>> pngs;
    for (const auto& shape : kShapes) {
      auto picture = Texture::Create(shape[0], shape[1], TextureFormat::RGB24);
      for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x) picture->SetPixel(x, y, {uint8_t(x), uint8_t(y), 90, 255});
      pngs.emplace_back();
      if (!codec.EncodePng(*picture, pngs.back())) __builtin_trap();
    }
    return pngs;
  }();
  const int shape = size ? data[0] % 4 : 0;
  ClearFuzzFolder();
  ProcessState::Reset();
  const std::string folder = FuzzFolder() + "/album", cache = FuzzFolder() + "/cache";
  std::filesystem::create_directories(folder);
  const std::vector<uint8_t>& png = photosAsPng[size_t(shape)];
  WriteFuzzFile(folder + "/photo.png", png.data(), png.size());
  std::vector<AlbumPhoto> photos = ListAlbum(folder);
  if (photos.size() != 1) __builtin_trap();
  const AlbumPhoto& photo = photos[0];
  const std::string entry = Thumbnails::CacheFile(photo, cache);
  std::filesystem::create_directories(Thumbnails::CacheFolderOf(cache));
  WriteFuzzFile(entry, data, size);

  const PngSize expected = Thumbnails::ShrunkSize({kShapes[shape][0], kShapes[shape][1]}, Thumbnails::kMaxWidth,
                                                  Thumbnails::kMaxHeight);
  std::string why;
  auto read = Thumbnails::ReadCacheEntry(entry, expected, codec, why);
  if (read && (read->Width() != expected.width || read->Height() != expected.height)) __builtin_trap();
  if (!read && why.empty()) __builtin_trap();

  Thumbnails::Result first = Thumbnails::Thumbnail(photo, cache, codec);
  if (!first.picture) __builtin_trap();
  if (first.picture->Width() != expected.width || first.picture->Height() != expected.height) __builtin_trap();
  if ((first.outcome == Thumbnails::Outcome::FromCache) != bool(read)) __builtin_trap();
  // What the cache holds now is that thumbnail, and it comes back unchanged.
  Thumbnails::Result second = Thumbnails::Thumbnail(photo, cache, codec);
  if (second.outcome != Thumbnails::Outcome::FromCache || !SamePixels(*first.picture, *second.picture)) __builtin_trap();
  return 0;
}
