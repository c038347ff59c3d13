#pragma once
// One thread that lists the album folder, reads photos and makes thumbnails while the frame
// loop keeps drawing (listing thousands of files alone takes a frame's time). The frame
// thread says what it wants (the pages near the one on screen); what is done waits until it
// takes it, once a frame. The destructor stops the thread after the job in hand. Where the
// build has no threads (a web page) the work is done as it is taken, one picture a frame.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "album/AlbumPhotos.h"
#include "album/Thumbnails.h"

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

  explicit ThumbnailWorker(std::string cacheFolder);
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

 private:
  void Run();
  /// Lists the folder or makes one picture, whichever is first; `lock` holds mutex_.
  void DoOne(std::unique_lock<std::mutex>& lock);

  std::string cacheFolder_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> urgent_, waiting_;
  std::vector<Done> done_;
  std::optional<std::string> listFolder_;
  std::optional<std::vector<AlbumPhoto>> listed_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};
