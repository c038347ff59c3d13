#pragma once
// Deleting a photo: after the grown-up gate, a confirmation showing the photo, then the
// desktop's trash. The question belongs to the photo it was asked about, from the Delete tap
// to the answer: it closes when that photo leaves the list or another one is shown, and Yes
// acts on that photo alone, and only while the file is still the one the question showed.
#include <optional>
#include <string>

#include "album/AlbumPhotos.h"

class AlbumDeleteQuestion {
 public:
  enum class Outcome {
    Trashed,   // in the trash, its cached thumbnail gone
    Changed,   // the file changed since the question: it stays where it is
    Failed,    // the trash refused it (said on the grown-ups' card)
    NotAsked,  // no question about the photo shown
  };

  void Ask(const AlbumPhoto& photo) { askedAbout_ = photo; }
  bool Asked() const { return askedAbout_.has_value(); }
  /// Whether the question (asked, or up) is still about `shown` (nullptr: no photo shown).
  bool StillFits(const AlbumPhoto* shown) const;
  /// Forgets a question no longer about `shown`, saying so; true when it did.
  bool CloseIfMoved(const AlbumPhoto* shown);
  void Close() { askedAbout_.reset(); }
  /// Yes: moves the photo asked about to the trash when it is still `shown` and unchanged;
  /// the question is answered either way.
  Outcome Carry(const AlbumPhoto* shown, const std::string& cacheFolder);

 private:
  std::optional<AlbumPhoto> askedAbout_;
};
