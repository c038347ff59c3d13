#pragma once
// The thumbnails the album holds in memory, by photo path: asked of the worker for the page
// on screen first, then the page a finger most likely goes to next; let go with their page
// (the cache on disk brings them back quickly). A photo that cannot be read is skipped from
// then on, with one warning, until it changes.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "album/AlbumPhotos.h"
#include "album/ThumbnailWorker.h"

class Texture;

class AlbumThumbnails {
 public:
  /// The thumbnail held for `path`, or nullptr while it is being made.
  std::shared_ptr<Texture> Of(const std::string& path) const;
  void Keep(const std::string& path, std::shared_ptr<Texture> picture) { held_[path] = std::move(picture); }
  void Drop(const std::string& path) { held_.erase(path); }
  /// Lets go of the thumbnails of photos no longer in `photos`.
  void KeepOnly(const std::vector<AlbumPhoto>& photos);

  /// The jobs for the thumbnails not held of the photos on `page` and its neighbours, the page
  /// on screen first; remembers the page asked for.
  std::vector<ThumbnailWorker::Job> Wanted(int page, int perPage, const std::vector<AlbumPhoto>& photos);
  /// The page last asked for; -1 once the pages were made again.
  int RequestedPage() const { return requestedPage_; }
  void ForgetRequest() { requestedPage_ = -1; }

  /// Skips `photo` (this path, size and time) from now on, saying why once.
  void Reject(const AlbumPhoto& photo, const std::string& why);
  /// Takes the skipped photos out of a listing.
  void LeaveOutRejected(std::vector<AlbumPhoto>& listing) const;

 private:
  std::map<std::string, std::shared_ptr<Texture>> held_;
  std::set<std::string> rejected_;  // path, size and time
  int requestedPage_ = -1;
};
