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
#include <vector>

#include "platform/engine/Resources.h"

namespace fs = std::filesystem;

namespace {
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t BigEndian(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

Thumbnails::Result Fail(Thumbnails::Outcome outcome, std::string why) {
  Thumbnails::Result r;
  r.outcome = outcome;
  r.why = std::move(why);
  return r;
}

// Reads the signature and the header chunk before anything is decoded: a file that is not a
// PNG, or claims a picture too big for a photo of ours, never reaches the decoder.
bool CheckHeader(const std::string& path, Thumbnails::Result& failure) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    failure = Fail(errno == ENOENT ? Thumbnails::Outcome::Missing : Thumbnails::Outcome::Broken,
                   std::string("cannot open it: ") + std::strerror(errno));
    return false;
  }
  struct stat st {};
  unsigned char head[24] = {};
  bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ssize_t got = regular ? ::read(fd, head, sizeof head) : -1;
  ::close(fd);
  if (!regular) {
    failure = Fail(Thumbnails::Outcome::Broken, "not a regular file");
    return false;
  }
  if (got < 24 || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
    failure = Fail(Thumbnails::Outcome::Broken, "not a PNG picture");
    return false;
  }
  uint32_t w = BigEndian(head + 16), h = BigEndian(head + 20);
  if (w == 0 || h == 0 || w > uint32_t(Thumbnails::kMaxPhotoSide) || h > uint32_t(Thumbnails::kMaxPhotoSide)) {
    failure = Fail(Thumbnails::Outcome::Broken,
                   "a picture of " + std::to_string(w) + "x" + std::to_string(h) + " is not a photo of ours");
    return false;
  }
  return true;
}

uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// The cache can always be made again, so it skips the flush to disk; the rename still keeps
// a reader from ever seeing half a file.
void WriteCache(const std::string& file, const Texture& picture) {
  ImageCodec* codec = ImageCodec::Current();
  std::vector<uint8_t> bytes;
  if (!codec || !codec->EncodePng(picture, bytes)) return;
  std::error_code ec;
  fs::create_directories(fs::path(file).parent_path(), ec);
  std::string tmp = file + "." + std::to_string(::getpid()) + ".tmp";
  FILE* out = std::fopen(tmp.c_str(), "wbe");
  if (!out) return;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  ok = std::fclose(out) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), file.c_str()) != 0) ::unlink(tmp.c_str());
}

std::shared_ptr<Texture> Decode(const std::string& file) {
  ImageCodec* codec = ImageCodec::Current();
  return codec ? codec->Decode(file) : nullptr;
}
}  // namespace

namespace Thumbnails {

std::string CacheFile(const AlbumPhoto& photo, const std::string& cacheFolder) {
  std::string key = photo.path + '\n' + std::to_string(photo.size) + '\n' + std::to_string(photo.modifiedNs);
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.png", static_cast<unsigned long long>(Fnv1a(key)));
  return (fs::path(cacheFolder) / "thumbnails" / name).string();
}

std::shared_ptr<Texture> Shrink(const std::shared_ptr<Texture>& picture, int maxWidth, int maxHeight) {
  if (!picture) return nullptr;
  const int sw = picture->Width(), sh = picture->Height();
  if (sw <= maxWidth && sh <= maxHeight) return picture;
  const double scale = std::min(double(maxWidth) / sw, double(maxHeight) / sh);
  const int dw = std::max(1, int(sw * scale + 0.5)), dh = std::max(1, int(sh * scale + 0.5));
  auto out = Texture::Create(dw, dh, picture->Format());
  const int bpp = picture->BytesPerPixel();
  const uint8_t* src = picture->Data();
  uint8_t* dst = out->Data();
  for (int y = 0; y < dh; ++y) {
    const int y0 = int(int64_t(y) * sh / dh), y1 = std::max(y0 + 1, int(int64_t(y + 1) * sh / dh));
    for (int x = 0; x < dw; ++x) {
      const int x0 = int(int64_t(x) * sw / dw), x1 = std::max(x0 + 1, int(int64_t(x + 1) * sw / dw));
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int yy = y0; yy < y1; ++yy) {
        const uint8_t* row = src + size_t(yy) * picture->Stride() + size_t(x0) * bpp;
        for (int xx = x0; xx < x1; ++xx, row += bpp)
          for (int c = 0; c < bpp; ++c) sum[c] += row[c];
      }
      const uint32_t n = uint32_t((y1 - y0) * (x1 - x0));
      uint8_t* px = dst + size_t(y) * out->Stride() + size_t(x) * bpp;
      for (int c = 0; c < bpp; ++c) px[c] = uint8_t((sum[c] + n / 2) / n);
    }
  }
  out->SetName(picture->Name());
  return out;
}

int DropOthers(const std::vector<AlbumPhoto>& photos, const std::string& cacheFolder) {
  std::set<std::string> kept;
  for (const AlbumPhoto& photo : photos) kept.insert(fs::path(CacheFile(photo, cacheFolder)).filename().string());
  int dropped = 0;
  std::error_code error;
  for (fs::directory_iterator it(fs::path(cacheFolder) / "thumbnails", error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Only names this cache gives ("<16 hex digits>.png"); anything else is left alone.
    if (name.size() != 20 || name.substr(16) != ".png" || kept.count(name)) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++dropped;
  }
  return dropped;
}

Result Thumbnail(const AlbumPhoto& photo, const std::string& cacheFolder) {
  Result result;
  // A cached thumbnail is only trusted while the photo it was made from is still there.
  if (!CheckHeader(photo.path, result)) return result;
  std::string cached = CacheFile(photo, cacheFolder);
  if (auto picture = Decode(cached)) {
    result.outcome = Outcome::FromCache;
    result.picture = std::move(picture);
    return result;
  }
  auto full = Decode(photo.path);
  if (!full) return Fail(Outcome::Broken, "the picture cannot be read");
  result.outcome = Outcome::Made;
  result.picture = Shrink(full, kMaxWidth, kMaxHeight);
  WriteCache(cached, *result.picture);
  return result;
}

Result FullPhoto(const AlbumPhoto& photo) {
  Result result;
  if (!CheckHeader(photo.path, result)) return result;
  result.picture = Decode(photo.path);
  if (!result.picture) return Fail(Outcome::Broken, "the picture cannot be read");
  result.outcome = Outcome::Made;
  return result;
}

}  // namespace Thumbnails
