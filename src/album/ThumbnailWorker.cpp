#include "album/ThumbnailWorker.h"

#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/engine/LoopWake.h"
#include "platform/engine/Threads.h"

ThumbnailWorker::ThumbnailWorker(std::string cacheFolder) : cacheFolder_(std::move(cacheFolder)) {
  if constexpr (kThreadsAvailable) thread_ = std::thread([this] { Run(); });
}

ThumbnailWorker::~ThumbnailWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void ThumbnailWorker::WantThumbnails(std::vector<Job> jobs) {
  {
    std::lock_guard lock(mutex_);
    waiting_.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
  }
  wake_.notify_all();
}

void ThumbnailWorker::WantFirst(Job job) {
  {
    std::lock_guard lock(mutex_);
    urgent_.push_front(std::move(job));
  }
  wake_.notify_all();
}

void ThumbnailWorker::WantListing(std::string folder) {
  {
    std::lock_guard lock(mutex_);
    listFolder_ = std::move(folder);
  }
  wake_.notify_all();
}

std::optional<std::vector<AlbumPhoto>> ThumbnailWorker::TakeListing() {
  std::unique_lock lock(mutex_);
  // Without threads the listing is made when it is taken, on the frame thread.
  if (!kThreadsAvailable && listFolder_) DoOne(lock);
  std::optional<std::vector<AlbumPhoto>> out;
  out.swap(listed_);
  return out;
}

std::vector<ThumbnailWorker::Done> ThumbnailWorker::TakeDone() {
  std::unique_lock lock(mutex_);
  // Without threads one picture is made per frame, so the frames go on between them.
  if (!kThreadsAvailable && (listFolder_ || !urgent_.empty() || !waiting_.empty())) DoOne(lock);
  std::vector<Done> out;
  out.swap(done_);
  return out;
}

bool ThumbnailWorker::Idle() const {
  std::lock_guard lock(mutex_);
  return !busy_ && !listFolder_ && urgent_.empty() && waiting_.empty() && !listed_ && done_.empty();
}

namespace fs = std::filesystem;

void ThumbnailWorker::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stop_ || listFolder_ || !urgent_.empty() || !waiting_.empty(); });
    if (stop_) return;
    DoOne(lock);
  }
}

void ThumbnailWorker::DoOne(std::unique_lock<std::mutex>& lock) {
  if (listFolder_) {
    std::string folder = std::move(*listFolder_);
    listFolder_.reset();
    busy_ = true;
    lock.unlock();
    std::vector<AlbumPhoto> photos = ListAlbum(folder);
    // A thumbnail whose photo is gone goes with it; a missing folder says nothing of that.
    std::error_code folderError;
    if (fs::is_directory(folder, folderError)) {
      int dropped = Thumbnails::DropOthers(photos, cacheFolder_);
      if (dropped > 0)
        Log::Info("Album: " + std::to_string(dropped) + " thumbnail(s) of photos no longer there removed from the cache");
    }
    lock.lock();
    busy_ = false;
    listed_ = std::move(photos);
    LoopWake::Notify();  // the frame loop may be asleep: it takes this on its next frame
    return;
  }
  std::deque<Job>& from = urgent_.empty() ? waiting_ : urgent_;
  Job job = std::move(from.front());
  from.pop_front();
  busy_ = true;
  lock.unlock();
  Thumbnails::Result result =
      job.full ? Thumbnails::FullPhoto(job.photo) : Thumbnails::Thumbnail(job.photo, cacheFolder_);
  lock.lock();
  busy_ = false;
  done_.push_back({std::move(job), std::move(result)});
  LoopWake::Notify();
}
