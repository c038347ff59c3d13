#pragma once
// A changed screen's new pictures made in rows (SVGs), on worker threads while the frame
// thread goes on with its frames: each goes straight into the backend's copy, which is handed
// over on the frame thread when it polls. The screen that waits for them is drawn once they
// are all in, so it never shows a part of them. Pictures made in their own pixels are left
// to Texture::DecodeTogether (their pixels are read on the frame thread too).
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Texture.h"

class PicturesInMaking {
 public:
  /// `straight` gives the backend's copy (on the frame thread); a picture starts only while
  /// those started and not yet handed over hold at most `budgetBytes` with it (one alone may).
  PicturesInMaking(Texture::StraightCopy straight, size_t budgetBytes);
  /// Waits for the workers and hands over what they made.
  ~PicturesInMaking();
  PicturesInMaking(const PicturesInMaking&) = delete;
  PicturesInMaking& operator=(const PicturesInMaking&) = delete;

  /// Takes each picture made in rows that waits for its copy and is not in making yet, and
  /// starts those it has copies for: the backend's copies are made here, on the frame thread,
  /// up to `copyBytes` a call (at least one), the rest on the next calls, so the pages of a
  /// screen's copies are not all cleared in one frame.
  void Add(const std::vector<const Texture*>& textures, size_t copyBytes = SIZE_MAX);
  /// Hands over (on this thread) what was made since; true when nothing is left in making.
  bool Poll();
  /// Waits for every picture and hands it over.
  void Finish();
  /// The pictures in making (Texture Ids): the backend must not let their copies go.
  std::vector<uint64_t> Ids() const;

 private:
  struct Job {
    std::shared_ptr<const Texture> texture;
    Texture::RowSource rows;
    std::unique_ptr<BackendRows> into;
    size_t bytes = 0;
    bool started = false, made = false, failed = false;
  };
  void Work();
  bool MayStart(const Job& job) const;

  Texture::StraightCopy straight_;
  size_t budgetBytes_;
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::shared_ptr<const Texture>> uncopied_;  // taken, waiting for their copies, largest first
  std::vector<std::unique_ptr<Job>> jobs_;  // started or about to start
  size_t heldBytes_ = 0;
  int working_ = 0;  // workers that have not ended
  std::vector<std::thread> workers_;
};
