/*
 * Holds a delete question to the photo it was asked about and moves that photo to the trash when
 * carried out. The stored photo doubles as the open-question flag. Closing and carrying both
 * compare it with the photo now shown.
 */
#include "album/AlbumDeleteQuestion.h"

#include <sys/stat.h>

#include <filesystem>

#include "album/Thumbnails.h"
#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/device/PhotoBin.h"
#include "platform/engine/Log.h"
#include "platform/engine/Translation.h"

bool AlbumDeleteQuestion::StillFits(const AlbumPhoto* shown) const {
  return askedAbout_ && shown && *shown == *askedAbout_;
}

bool AlbumDeleteQuestion::CloseIfMoved(const AlbumPhoto* shown) {
  // True means this call closed a question; a null `shown` closes an open one too.
  if (!askedAbout_ || StillFits(shown)) return false;
  Log::Info("Album: the delete question about " + askedAbout_->name + " closed: that photo is no longer shown");
  askedAbout_.reset();
  return true;
}

AlbumDeleteQuestion::Outcome AlbumDeleteQuestion::Carry(const AlbumPhoto* shown, const std::string& cacheFolder) {
  if (!StillFits(shown)) {
    CloseIfMoved(shown);
    return Outcome::NotAsked;
  }
  // Copied before the reset clears it; the question is spent whatever happens below, so repeating
  // the call gives NotAsked.
  const AlbumPhoto photo = *askedAbout_;
  askedAbout_.reset();
  // The file may have been replaced since the folder was last looked at: only the photo the
  // question showed goes.
  struct stat now {};
  // A failed stat counts as changed. Times compare in nanoseconds: 5 s and 20 ns make 5000000020.
  if (::stat(photo.path.c_str(), &now) != 0 || uint64_t(now.st_size) != photo.size ||
      int64_t(now.st_mtim.tv_sec) * 1000000000 + now.st_mtim.tv_nsec != photo.modifiedNs) {
    Log::Info("Album: " + photo.name + " changed since the question was asked; it stays where it is");
    return Outcome::Changed;
  }
  std::string error;
  const std::string done = PhotoBin::Discard(photo.path, error);
  if (done.empty()) {
    Log::Warning("Album: could not move " + photo.path + " to the trash: " + error);
    GrownUpGate::Tell(Tr(GrownUpTexts::kDeleteFailed));
    return Outcome::Failed;
  }
  Log::Info("Album: " + photo.path + " " + done);
  std::error_code ignored;
  // Only after the photo has gone; a failed removal still reports Trashed.
  std::filesystem::remove(Thumbnails::CacheFile(photo, cacheFolder), ignored);
  return Outcome::Trashed;
}
