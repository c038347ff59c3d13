#include "album/AlbumPhotos.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {
bool EndsWithPng(const std::string& name) {
  if (name.size() < 5) return false;  // a bare ".png" is a hidden file, not a photo
  std::string ext = name.substr(name.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".png";
}

// Compares names with runs of digits taken as numbers: negative, zero or positive.
int CompareNatural(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      size_t si = i, sj = j;
      while (si + 1 < ei && a[si] == '0') ++si;  // leading zeros do not make a number bigger
      while (sj + 1 < ej && b[sj] == '0') ++sj;
      if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
      int c = a.compare(si, ei - si, b, sj, ej - sj);
      if (c != 0) return c;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
      ++i;
      ++j;
    }
  }
  return (a.size() - i) < (b.size() - j) ? -1 : (a.size() - i) > (b.size() - j) ? 1 : 0;
}
}  // namespace

bool NewerFirst(const AlbumPhoto& a, const AlbumPhoto& b) {
  if (a.modifiedNs != b.modifiedNs) return a.modifiedNs > b.modifiedNs;
  return CompareNatural(a.name, b.name) > 0;
}

std::vector<AlbumPhoto> ListAlbum(const std::string& folder) {
  std::vector<AlbumPhoto> photos;
  if (folder.empty()) return photos;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!EndsWithPng(name)) continue;
    // Only regular files: a pipe or a device named like a photo would hang or harm a read.
    struct stat st {};
    if (::stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    AlbumPhoto photo;
    photo.path = it->path().string();
    photo.name = name;
    photo.size = static_cast<uint64_t>(st.st_size);
    photo.modifiedNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    photos.push_back(std::move(photo));
  }
  std::sort(photos.begin(), photos.end(), NewerFirst);
  return photos;
}
