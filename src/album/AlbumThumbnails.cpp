/*
 * Keeps finished thumbnails by path and works out which are still to be made. Wanted turns a page
 * number into jobs for the photos without a held picture, Keep and Drop change what counts as
 * held, and the set of rejected photos filters later listings.
 */
#include "album/AlbumThumbnails.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Texture.h"

namespace {
// Size and time are part of the key, so a rejected photo that is rewritten gets a new key and is
// listed again.
std::string Key(const AlbumPhoto& photo) {
  return photo.path + '\n' + std::to_string(photo.size) + '\n' + std::to_string(photo.modifiedNs);
}
}  // namespace

std::shared_ptr<Texture> AlbumThumbnails::Of(const std::string& path) const {
  auto it = held_.find(path);
  return it == held_.end() ? nullptr : it->second;
}

void AlbumThumbnails::KeepOnly(const std::vector<AlbumPhoto>& photos) {
  std::erase_if(held_, [&](const auto& entry) {
    return std::none_of(photos.begin(), photos.end(), [&](const AlbumPhoto& p) { return p.path == entry.first; });
  });
}

std::vector<ThumbnailWorker::Job> AlbumThumbnails::Wanted(int page, int perPage, const std::vector<AlbumPhoto>& photos) {
  requestedPage_ = page;
  std::vector<ThumbnailWorker::Job> jobs;
  if (perPage <= 0) return jobs;
  // Rounds up: 13 photos at 6 a page give (13 + 5) / 6 = 3 pages, the last holding only index 12.
  const int pageCount = (int(photos.size()) + perPage - 1) / perPage;
  for (int k : {page, page + 1, page - 1}) {
    if (k < 0 || k >= pageCount) continue;
    const int first = k * perPage;
    const int last = std::min(int(photos.size()), first + perPage);
    for (int i = first; i < last; ++i)
      if (!held_.count(photos[size_t(i)].path)) jobs.push_back({photos[size_t(i)], false});
  }
  return jobs;
}

void AlbumThumbnails::Reject(const AlbumPhoto& photo, const std::string& why) {
  // Only the first insert of a key succeeds, which keeps the warning to one per version of the
  // photo.
  if (rejected_.insert(Key(photo)).second) Log::Warning("Album: skipped " + photo.path + ": " + why);
}

void AlbumThumbnails::LeaveOutRejected(std::vector<AlbumPhoto>& listing) const {
  std::erase_if(listing, [this](const AlbumPhoto& p) { return rejected_.count(Key(p)) > 0; });
}
