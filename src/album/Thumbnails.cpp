/*
 * Turns a photo file into a thumbnail, keeping a PNG copy on disk for next time. Thumbnail reads
 * the photo's header, works out the size its thumbnail must have, and takes the cached file if it
 * decodes to just that size; otherwise it decodes the photo, shrinks it and writes the cache.
 * Cache names come from the photo's path, size and time, so DropOthers can tell from a listing
 * alone which entries still belong to a photo. Failures come back as a Result without a picture,
 * with an outcome and a reason.
 */
#include "album/Thumbnails.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <optional>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/SafeFile.h"

namespace fs = std::filesystem;

namespace {
using SafeFile::Links;
using SafeFile::ReadOutcome;

Thumbnails::Result Fail(Thumbnails::Outcome outcome, std::string why) {
  Thumbnails::Result r;
  r.outcome = outcome;
  r.why = std::move(why);
  return r;
}

// Missing keeps its own outcome so callers can tell a vanished file from a bad one; every other
// failure to open counts as Broken.
Thumbnails::Result FailToOpen(ReadOutcome outcome, const std::string& error) {
  if (outcome == ReadOutcome::Missing) return Fail(Thumbnails::Outcome::Missing, "cannot open it: " + error);
  if (outcome == ReadOutcome::NotRegular) return Fail(Thumbnails::Outcome::Broken, "not a regular file");
  return Fail(Thumbnails::Outcome::Broken, "cannot open it: " + error);
}

// The photo's size from its first bytes, through the checked open: a file that is not a PNG,
// or claims a picture too big for a photo of ours, never reaches the decoder.
std::optional<PngSize> PeekPhoto(const AlbumPhoto& photo, Thumbnails::Result& failure) {
  ReadOutcome outcome = ReadOutcome::Read;
  size_t size = 0;
  std::string error;
  int fd = SafeFile::OpenStored(photo.path, Thumbnails::kMaxPhotoBytes, Links::Follow, outcome, size, error);
  if (fd < 0) {
    failure = FailToOpen(outcome, error);
    return std::nullopt;
  }
  unsigned char head[PngHeader::kBytes] = {};
  size_t got = 0;
  // A read may give fewer bytes than asked, so it goes on until the header is full. An interrupted
  // read is tried again; the end of the file or an error stops it, and the header check then
  // judges the bytes there are.
  while (got < sizeof head) {
    ssize_t n = ::read(fd, head + got, sizeof head - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += size_t(n);
  }
  ::close(fd);
  std::string why;
  auto png = PngHeader::Read(head, got, Thumbnails::kMaxPhotoSide, why);
  if (!png) failure = Fail(Thumbnails::Outcome::Broken, why);
  return png;
}

// A whole picture file through the checked open, read once, its header checked, decoded from
// those bytes; `size` is what its header said.
Thumbnails::Result ReadPicture(const std::string& path, size_t maxBytes, Links links, int maxSide, ImageCodec& codec) {
  std::string bytes, error;
  ReadOutcome outcome = SafeFile::ReadStored(path, maxBytes, bytes, error, links);
  if (outcome == ReadOutcome::TooLarge) return Fail(Thumbnails::Outcome::Broken, "the file is " + error);
  if (outcome != ReadOutcome::Read) return FailToOpen(outcome, error);
  std::string why;
  auto png = PngHeader::Read(bytes.data(), bytes.size(), maxSide, why);
  if (!png) return Fail(Thumbnails::Outcome::Broken, why);
  Thumbnails::Result result;
  result.picture = codec.DecodePng(bytes.data(), bytes.size());
  if (!result.picture) return Fail(Thumbnails::Outcome::Broken, "the picture cannot be read");
  // Callers work out sizes from the header alone, so a decoded picture that differs from it is
  // refused.
  if (result.picture->Width() != png->width || result.picture->Height() != png->height)
    return Fail(Thumbnails::Outcome::Broken, "the picture is not the size its header says");
  result.outcome = Thumbnails::Outcome::Made;
  return result;
}

// The hash names files on disk and must stay the same between runs. Changing it would give every
// photo a new name, and DropOthers would then delete the old entries.
uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// The cache can always be made again, so it skips the flush to disk; the rename still keeps
// a reader from ever seeing half a file, and whatever stood at the name (a FIFO, a symlink,
// an empty folder) is replaced, never written through.
void WriteCache(const std::string& file, const Texture& picture, ImageCodec& codec) {
  std::vector<uint8_t> bytes;
  if (!codec.EncodePng(picture, bytes)) return;
  std::error_code ec;
  fs::create_directories(fs::path(file).parent_path(), ec);
  struct stat st {};
  // A rename cannot put a file over a folder, so an empty one is removed first; rmdir leaves a
  // folder with contents alone. lstat looks at the name itself, so a symlink to a folder is not
  // taken for one.
  if (::lstat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ::rmdir(file.c_str());
  SafeFile::WriteReplaceable(file, bytes.data(), bytes.size());
}
}  // namespace

namespace Thumbnails {

// A photo that changes size or time gets another name, so its old thumbnail is not found again.
// The name has 16 hex digits, padded with zeros, and ".png": the 20 characters DropOthers looks
// for.
std::string CacheFile(const AlbumPhoto& photo, const std::string& cacheFolder) {
  std::string key = photo.path + '\n' + std::to_string(photo.size) + '\n' + std::to_string(photo.modifiedNs);
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.png", static_cast<unsigned long long>(Fnv1a(key)));
  return (fs::path(CacheFolderOf(cacheFolder)) / name).string();
}

// A picture that already fits comes back as the same texture, not a copy. A larger one is
// averaged: each target pixel is the mean of the block of source pixels it covers.
std::shared_ptr<Texture> Shrink(const std::shared_ptr<Texture>& picture, int maxWidth, int maxHeight) {
  if (!picture) return nullptr;
  const int sw = picture->Width(), sh = picture->Height();
  if (sw <= maxWidth && sh <= maxHeight) return picture;
  const PngSize to = ShrunkSize({sw, sh}, maxWidth, maxHeight);
  const int dw = to.width, dh = to.height;
  auto out = Texture::Create(dw, dh, picture->Format());
  const int bpp = picture->BytesPerPixel();
  const uint8_t* src = picture->Data();
  uint8_t* dst = out->Data();
  for (int y = 0; y < dh; ++y) {
    // Blocks meet without gaps or overlap: 5 source rows shrunk to 2 give rows 0-1 and 2-4. The
    // 64-bit product cannot overflow as an int might, and the max keeps at least one row in a
    // block, so the count divided by below is not zero.
    const int y0 = int(int64_t(y) * sh / dh), y1 = std::max(y0 + 1, int(int64_t(y + 1) * sh / dh));
    for (int x = 0; x < dw; ++x) {
      const int x0 = int(int64_t(x) * sw / dw), x1 = std::max(x0 + 1, int(int64_t(x + 1) * sw / dw));
      // There is room for four channels of one byte each, and a sum holds about 16.8 million
      // pixels of value 255 before it wraps.
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int yy = y0; yy < y1; ++yy) {
        const uint8_t* row = src + size_t(yy) * picture->Stride() + size_t(x0) * bpp;
        for (int xx = x0; xx < x1; ++xx, row += bpp)
          for (int c = 0; c < bpp; ++c) sum[c] += row[c];
      }
      const uint32_t n = uint32_t((y1 - y0) * (x1 - x0));
      uint8_t* px = dst + size_t(y) * out->Stride() + size_t(x) * bpp;
      // Adding half the count rounds to the nearest value: a sum of 11 over 4 pixels gives (11 +
      // 2) / 4 = 3, where plain division gives 2.
      for (int c = 0; c < bpp; ++c) px[c] = uint8_t((sum[c] + n / 2) / n);
    }
  }
  out->SetName(picture->Name());
  return out;
}

// The listing must be complete, since the entry of any photo left out of it is deleted. The worker
// calls this only when the album folder exists, so a missing folder does not empty the cache.
int DropOthers(const std::vector<AlbumPhoto>& photos, const std::string& cacheFolder) {
  std::set<std::string> kept;
  for (const AlbumPhoto& photo : photos) kept.insert(fs::path(CacheFile(photo, cacheFolder)).filename().string());
  int dropped = 0;
  std::error_code error;
  for (fs::directory_iterator it(fs::path(cacheFolder) / "thumbnails", error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Only names this cache gives ("<16 hex digits>.png"); anything else is left alone.
    if (name.size() != 20 || name.substr(16) != ".png" || kept.count(name)) continue;
    // Has its own error code, so one file that cannot be removed does not end the loop.
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++dropped;
  }
  return dropped;
}

std::string CacheFolderOf(const std::string& cacheFolder) { return (fs::path(cacheFolder) / "thumbnails").string(); }

PngSize ShrunkSize(PngSize size, int maxWidth, int maxHeight) {
  if (size.width <= maxWidth && size.height <= maxHeight) return size;
  // The tighter side sets the scale for both: 1000x500 into 200x200 takes min(0.2, 0.4) and gives
  // 200x100. A very thin picture keeps at least one pixel: 1000x2 would come to 200x0 without the
  // max.
  const double scale = std::min(double(maxWidth) / size.width, double(maxHeight) / size.height);
  return {std::max(1, int(size.width * scale + 0.5)), std::max(1, int(size.height * scale + 0.5))};
}

std::shared_ptr<Texture> ReadCacheEntry(const std::string& file, PngSize expected, ImageCodec& codec, std::string& why) {
  // The cache is ours alone: a symlink there is refused, not followed.
  Result read = ReadPicture(file, kMaxCacheBytes, Links::Refuse, std::max(kMaxWidth, kMaxHeight), codec);
  if (!read.picture) {
    why = read.why;
    return nullptr;
  }
  // The file name does not depend on the thumbnail limits, so an entry made under other limits is
  // found by name and turned down here.
  if (read.picture->Width() != expected.width || read.picture->Height() != expected.height) {
    why = "it holds " + std::to_string(read.picture->Width()) + "x" + std::to_string(read.picture->Height()) +
          ", not " + std::to_string(expected.width) + "x" + std::to_string(expected.height);
    return nullptr;
  }
  return read.picture;
}

Result Thumbnail(const AlbumPhoto& photo, const std::string& cacheFolder, ImageCodec& codec) {
  Result result;
  // A cached thumbnail is only trusted while the photo it was made from is still there, and
  // only at the size that photo's thumbnail has.
  auto size = PeekPhoto(photo, result);
  if (!size) return result;
  // The reason a cache entry was turned down is not passed on: the thumbnail is made afresh and
  // written over it.
  std::string cached = CacheFile(photo, cacheFolder), why;
  if (auto picture = ReadCacheEntry(cached, ShrunkSize(*size, kMaxWidth, kMaxHeight), codec, why)) {
    result.outcome = Outcome::FromCache;
    result.picture = std::move(picture);
    return result;
  }
  Result full = ReadPicture(photo.path, kMaxPhotoBytes, Links::Follow, kMaxPhotoSide, codec);
  if (!full.picture) return full;
  result.outcome = Outcome::Made;
  result.picture = Shrink(full.picture, kMaxWidth, kMaxHeight);
  // Lets go of the full-size picture before encoding, so both need not stay in memory. If the
  // photo was small enough to be its own thumbnail, the result still holds it.
  full.picture.reset();
  WriteCache(cached, *result.picture, codec);
  return result;
}

// Neither shrunk nor cached: the file is read and decoded again on each call.
Result FullPhoto(const AlbumPhoto& photo, ImageCodec& codec) {
  return ReadPicture(photo.path, kMaxPhotoBytes, Links::Follow, kMaxPhotoSide, codec);
}

}  // namespace Thumbnails
