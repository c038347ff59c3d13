#pragma once
// Makes the small pictures of the album's grid and reads whole photos, off the frame thread:
// nothing here touches the scene. A thumbnail is kept in the cache folder under a key made of
// the photo's path, size and modification time, so a changed photo gets a new one.
//
// Every file read here, photo or cache entry, goes through one checked open (SafeFile::
// OpenStored: a regular file only, never waited on, of a bounded size), is read whole once and
// decoded from those bytes after its header was checked: nothing is opened twice by its name,
// so a file swapped for a FIFO in between has nothing to catch.
#include <memory>
#include <string>

#include "album/AlbumPhotos.h"
#include "platform/engine/PngHeader.h"
#include "platform/engine/Texture.h"

class ImageCodec;

namespace Thumbnails {
inline constexpr int kMaxWidth = 320;
inline constexpr int kMaxHeight = 200;
/// Photos larger than this on a side are not ours and are not decoded (a tiny file can claim
/// a huge picture).
inline constexpr int kMaxPhotoSide = 8192;
/// A photo of ours at its largest, compressed: far below this.
inline constexpr size_t kMaxPhotoBytes = size_t(64) << 20;
/// A cache entry holds at most 320 × 200 pixels: far below this.
inline constexpr size_t kMaxCacheBytes = size_t(1) << 20;

enum class Outcome { Made, FromCache, Missing, Broken };
struct Result {
  Outcome outcome = Outcome::Broken;
  std::shared_ptr<Texture> picture;
  std::string why;  // for Missing and Broken
};

/// The cache file for `photo`'s thumbnail inside `cacheFolder`.
std::string CacheFile(const AlbumPhoto& photo, const std::string& cacheFolder);
/// Removes the cached thumbnails of `cacheFolder` that belong to none of `photos` (a photo
/// deleted or changed outside the game); returns how many went. Its own thread only.
int DropOthers(const std::vector<AlbumPhoto>& photos, const std::string& cacheFolder);
/// The folder the cache files are in.
std::string CacheFolderOf(const std::string& cacheFolder);
/// The thumbnail, from the cache when it holds one of exactly the size this photo's thumbnail
/// has, else made and cached (a cache entry of any other size, or unreadable, is remade).
Result Thumbnail(const AlbumPhoto& photo, const std::string& cacheFolder, ImageCodec& codec);
/// The whole photo.
Result FullPhoto(const AlbumPhoto& photo, ImageCodec& codec);
/// The cached thumbnail alone, when `file` holds a picture of exactly `expected` (the fuzz
/// target's reader and the cache's); nullptr with `why` otherwise.
std::shared_ptr<Texture> ReadCacheEntry(const std::string& file, PngSize expected, ImageCodec& codec, std::string& why);
/// The size Shrink gives a picture of `size`.
PngSize ShrunkSize(PngSize size, int maxWidth, int maxHeight);
/// A copy no larger than maxWidth × maxHeight with the same proportions (box filter); the
/// picture itself when it already fits.
std::shared_ptr<Texture> Shrink(const std::shared_ptr<Texture>& picture, int maxWidth, int maxHeight);
}  // namespace Thumbnails
