#pragma once
// Makes the small pictures of the album's grid and reads whole photos, off the frame thread:
// nothing here touches the scene. A thumbnail is kept in the cache folder under a key made of
// the photo's path, size and modification time, so a changed photo gets a new one.
#include <memory>
#include <string>

#include "album/AlbumPhotos.h"
#include "platform/engine/Texture.h"

namespace Thumbnails {
inline constexpr int kMaxWidth = 320;
inline constexpr int kMaxHeight = 200;
/// Photos larger than this on a side are not ours and are not decoded (a tiny file can claim
/// a huge picture).
inline constexpr int kMaxPhotoSide = 8192;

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
/// The thumbnail, from the cache when it holds a readable one, else made and cached.
Result Thumbnail(const AlbumPhoto& photo, const std::string& cacheFolder);
/// The whole photo.
Result FullPhoto(const AlbumPhoto& photo);
/// A copy no larger than maxWidth × maxHeight with the same proportions (box filter); the
/// picture itself when it already fits.
std::shared_ptr<Texture> Shrink(const std::shared_ptr<Texture>& picture, int maxWidth, int maxHeight);
}  // namespace Thumbnails
