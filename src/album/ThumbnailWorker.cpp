#include "album/ThumbnailWorker.h"

#include <filesystem>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/engine/LoopWake.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/Threads.h"

namespace fs = std::filesystem;

namespace {
std::atomic<int> running{0};
}

ThumbnailWorker::ThumbnailWorker(std::string cacheFolder, std::shared_ptr<ImageCodec> codec)
    : shared_(std::make_shared<Shared>()) {
  shared_->cacheFolder = std::move(cacheFolder);
  shared_->codec = codec ? std::move(codec) : ImageCodec::Shared();
  if constexpr (kThreadsAvailable) {
    ++running;
    std::thread(Run, shared_).detach();
  }
}

ThumbnailWorker::~ThumbnailWorker() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
    // What was asked for and not begun is dropped: nobody will take it.
    shared_->urgent.clear();
    shared_->waiting.clear();
    shared_->listFolder.reset();
  }
  shared_->wake.notify_all();
}

bool ThumbnailWorker::Finished() const {
  std::lock_guard lock(shared_->mutex);
  const Shared& s = *shared_;
  return !s.busy && !s.listFolder && s.urgent.empty() && s.waiting.empty();
}

int ThumbnailWorker::RunningThreads() { return running.load(); }

void ThumbnailWorker::WantThumbnails(std::vector<Job> jobs) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->waiting.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
  }
  shared_->wake.notify_all();
}

void ThumbnailWorker::WantFirst(Job job) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->urgent.push_front(std::move(job));
  }
  shared_->wake.notify_all();
}

void ThumbnailWorker::WantListing(std::string folder) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->listFolder = std::move(folder);
  }
  shared_->wake.notify_all();
}

std::optional<std::vector<AlbumPhoto>> ThumbnailWorker::TakeListing() {
  std::unique_lock lock(shared_->mutex);
  // Without threads the listing is made when it is taken, on the frame thread.
  if (!kThreadsAvailable && shared_->listFolder) DoOne(*shared_, lock);
  std::optional<std::vector<AlbumPhoto>> out;
  out.swap(shared_->listed);
  return out;
}

std::vector<ThumbnailWorker::Done> ThumbnailWorker::TakeDone() {
  std::unique_lock lock(shared_->mutex);
  // Without threads one picture is made per frame, so the frames go on between them.
  const Shared& s = *shared_;
  if (!kThreadsAvailable && (s.listFolder || !s.urgent.empty() || !s.waiting.empty())) DoOne(*shared_, lock);
  std::vector<Done> out;
  out.swap(shared_->done);
  return out;
}

bool ThumbnailWorker::Idle() const {
  std::lock_guard lock(shared_->mutex);
  const Shared& s = *shared_;
  return !s.busy && !s.listFolder && s.urgent.empty() && s.waiting.empty() && !s.listed && s.done.empty();
}

void ThumbnailWorker::DoOne(Shared& s, std::unique_lock<std::mutex>& lock) {
  if (s.listFolder) {
    std::string folder = std::move(*s.listFolder);
    s.listFolder.reset();
    s.busy = true;
    lock.unlock();
    std::vector<AlbumPhoto> photos = ListAlbum(folder);
    // A thumbnail whose photo is gone goes with it; a missing folder says nothing of that.
    std::error_code folderError;
    if (fs::is_directory(folder, folderError)) {
      int dropped = Thumbnails::DropOthers(photos, s.cacheFolder);
      if (dropped > 0)
        Log::Info("Album: " + std::to_string(dropped) + " thumbnail(s) of photos no longer there removed from the cache");
    }
    lock.lock();
    s.busy = false;
    s.listed = std::move(photos);
    LoopWake::Notify();  // the frame loop may be asleep: it takes this on its next frame
    return;
  }
  std::deque<Job>& from = s.urgent.empty() ? s.waiting : s.urgent;
  Job job = std::move(from.front());
  from.pop_front();
  s.busy = true;
  lock.unlock();
  Thumbnails::Result result;
  if (!s.codec)
    result.why = "no image codec";
  else
    result = job.full ? Thumbnails::FullPhoto(job.photo, *s.codec)
                      : Thumbnails::Thumbnail(job.photo, s.cacheFolder, *s.codec);
  lock.lock();
  s.busy = false;
  if (s.stop) return;  // nobody takes it any more
  s.done.push_back({std::move(job), std::move(result)});
  LoopWake::Notify();
}

void ThumbnailWorker::Run(std::shared_ptr<Shared> shared) {
  Shared& s = *shared;
  // Writes of cache entries killed long ago left temporaries: one look per album visit.
  SafeFile::SweepTemporaries(Thumbnails::CacheFolderOf(s.cacheFolder));
  std::unique_lock lock(s.mutex);
  while (true) {
    s.wake.wait(lock, [&] { return s.stop || s.listFolder || !s.urgent.empty() || !s.waiting.empty(); });
    if (s.stop) break;
    DoOne(s, lock);
    if (s.stop) break;
  }
  s.done.clear();
  lock.unlock();
  shared.reset();
  --running;
}
