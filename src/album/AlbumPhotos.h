#pragma once
// The photos in the album folder, as the file system has them now: regular *.png files,
// newest first.
#include <cstdint>
#include <string>
#include <vector>

struct AlbumPhoto {
  std::string path;
  std::string name;
  uint64_t size = 0;
  int64_t modifiedNs = 0;  // last modification, nanoseconds since the epoch

  bool operator==(const AlbumPhoto&) const = default;
};

/// The album's photos, newest first; a missing or unreadable folder gives none.
std::vector<AlbumPhoto> ListAlbum(const std::string& folder);
/// Newest first; photos of the same moment by their names, numbers compared as numbers
/// ("_10_" after "_9_"), the higher first.
bool NewerFirst(const AlbumPhoto& a, const AlbumPhoto& b);
