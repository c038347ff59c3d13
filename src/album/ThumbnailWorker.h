#pragma once
// One thread that lists the album folder, reads photos and makes thumbnails while the frame
// loop keeps drawing (listing thousands of files alone takes a frame's time). The frame
// thread says what it wants (the pages near the one on screen); what is done waits until it
// takes it, once a frame.
//
// The frame thread never waits for it: the destructor tells the thread to stop after the job
// in hand and lets it go (detached). The thread shares nothing with the run but its own state
// (queues, the cache folder's name, its hold on the image codec), touches no scene object and
// logs only through the log's own lock, so it may end after the album, the scene or the run are gone. Its files
// never block (every read goes through the checked open), so it ends within a job's time; a
// cache entry it was writing when the process ended is at most a temporary, swept later.
// Where the build has no threads (a web page) the work is done as it is taken, one picture a
// frame.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "album/AlbumPhotos.h"
#include "album/Thumbnails.h"

class ImageCodec;

class ThumbnailWorker {
 public:
  struct Job {
    AlbumPhoto photo;
    bool full = false;  // the whole photo rather than its thumbnail
  };
  struct Done {
    Job job;
    Thumbnails::Result result;
  };

  /// Works with `codec` (the current one when none is given), which it keeps alive.
  explicit ThumbnailWorker(std::string cacheFolder, std::shared_ptr<ImageCodec> codec = nullptr);
  ~ThumbnailWorker();
  ThumbnailWorker(const ThumbnailWorker&) = delete;
  ThumbnailWorker& operator=(const ThumbnailWorker&) = delete;

  /// Replaces the thumbnails still waiting with `jobs`, in that order (a whole photo asked
  /// for stays ahead of them).
  void WantThumbnails(std::vector<Job> jobs);
  /// Puts a whole photo ahead of everything waiting.
  void WantFirst(Job job);
  /// Lists `folder` again, before any picture waiting.
  void WantListing(std::string folder);
  /// The newest listing finished since the last call, if any.
  std::optional<std::vector<AlbumPhoto>> TakeListing();
  /// What was finished since the last call.
  std::vector<Done> TakeDone();
  /// True when nothing waits, nothing is being made and nothing finished is left to take.
  bool Idle() const;
  /// True when nothing waits and nothing is being made (what is finished may wait to be taken).
  bool Finished() const;
  /// Threads of workers still running, their worker gone or not (tests watch them end).
  static int RunningThreads();

 private:
  struct Shared {
    std::string cacheFolder;
    std::shared_ptr<ImageCodec> codec;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> urgent, waiting;
    std::vector<Done> done;
    std::optional<std::string> listFolder;
    std::optional<std::vector<AlbumPhoto>> listed;
    bool busy = false;
    bool stop = false;
  };
  static void Run(std::shared_ptr<Shared> shared);
  /// One listing or one picture, with `lock` held on entry and on return.
  static void DoOne(Shared& s, std::unique_lock<std::mutex>& lock);

  std::shared_ptr<Shared> shared_;
};
