/*
 * Moves each picture through two lists: uncopied_ holds those waiting for a backend copy, jobs_
 * those that have one. Add fills both and starts workers, Work runs a job's row source with lock_
 * released, and Poll takes made jobs out, finishes them and gives their bytes back to the budget.
 * Workers share jobs_, heldBytes_ and working_ under lock_, and do not touch uncopied_. A worker
 * ends when no job is left to start, so a later Add starts new ones, and Poll joins the ended ones
 * once nothing is left.
 */
#include "platform/engine/PicturesInMaking.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/UsableCores.h"

PicturesInMaking::PicturesInMaking(Texture::StraightCopy straight, size_t budgetBytes)
    : straight_(std::move(straight)), budgetBytes_(budgetBytes) {}

PicturesInMaking::~PicturesInMaking() { Finish(); }

void PicturesInMaking::Add(const std::vector<const Texture*>& textures, size_t copyBytes) {
  bool taken = false;
  for (const Texture* t : textures) {
    // Left out are pictures whose pixels are already here, whose backend version matches their
    // own, or that have no row source.
    if (!t || t->PixelsResident() || t->Backend().version == t->Version() || !t->RowMaker()) continue;
    auto same = [&](const auto& other) { return other.get() == t; };
    auto sameJob = [&](const auto& job) { return job->texture.get() == t; };
    std::lock_guard<std::mutex> held(lock_);
    if (std::any_of(uncopied_.begin(), uncopied_.end(), same) || std::any_of(jobs_.begin(), jobs_.end(), sameJob))
      continue;
    uncopied_.push_back(t->shared_from_this());
    taken = true;
  }
  // The screen waits for its slowest picture: the largest starts first.
  if (taken)
    std::stable_sort(uncopied_.begin(), uncopied_.end(), [](const auto& a, const auto& b) {
      return int64_t(a->Width()) * a->Height() > int64_t(b->Width()) * b->Height();
    });
  std::vector<std::unique_ptr<Job>> added;
  size_t copied = 0;
  // The first picture passes whatever its size, so each call gets on. With copyBytes at 8,000,000
  // and pictures of 1000 by 1000 (4,000,000 bytes each), two pass and the third waits for the next
  // call.
  while (!uncopied_.empty() && (copied == 0 || copied + size_t(uncopied_.front()->Width()) * uncopied_.front()->Height() * 4 <= copyBytes)) {
    std::shared_ptr<const Texture> t = std::move(uncopied_.front());
    uncopied_.erase(uncopied_.begin());
    auto job = std::make_unique<Job>();
    job->bytes = size_t(t->Width()) * t->Height() * 4;
    copied += job->bytes;
    job->into = straight_ ? straight_(*t) : nullptr;
    if (!job->into) continue;  // made in its own pixels when it is drawn
    job->rows = t->RowMaker();
    job->texture = std::move(t);
    added.push_back(std::move(job));
  }
  if (added.empty()) return;
  std::lock_guard<std::mutex> held(lock_);
  for (auto& job : added) jobs_.push_back(std::move(job));
  const int most = std::clamp(UsableCores(), 1, 4);
  const auto waiting = std::count_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return !job->started; });
  // working_ is counted up here, under the lock, and not by the new thread, so Poll cannot read 0
  // before a worker has begun. With 3 jobs waiting, 1 worker and 4 cores, two more are started.
  for (; working_ < most && working_ < waiting; ++working_) workers_.emplace_back(&PicturesInMaking::Work, this);
  changed_.notify_all();
}

// Call with lock_ held. The test for 0 lets a picture larger than the whole budget run alone;
// without it that picture would wait for ever.
bool PicturesInMaking::MayStart(const Job& job) const {
  return heldBytes_ == 0 || heldBytes_ + job.bytes <= budgetBytes_;
}

void PicturesInMaking::Work() {
  std::unique_lock<std::mutex> held(lock_);
  for (;;) {
    auto next = std::find_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return !job->started; });
    if (next == jobs_.end()) break;
    if (!MayStart(**next)) {
      // The search starts again after each wake, as another worker may have taken this job
      // meanwhile.
      changed_.wait(held);
      continue;
    }
    // The reference holds while the lock is released: jobs_ keeps pointers, so its growth does not
    // move the Job, and Poll removes only jobs already made.
    Job& job = **next;
    job.started = true;
    heldBytes_ += job.bytes;
    held.unlock();
    const bool made = job.rows(*job.into, job.texture->Width(), job.texture->Height());
    held.lock();
    job.failed = !made;
    job.made = true;
    changed_.notify_all();
  }
  --working_;
  changed_.notify_all();
}

bool PicturesInMaking::Poll() {
  std::vector<std::unique_ptr<Job>> made;
  bool done = false;
  {
    std::lock_guard<std::mutex> held(lock_);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      if (!(*it)->made) {
        ++it;
        continue;
      }
      made.push_back(std::move(*it));
      it = jobs_.erase(it);
    }
    // Waiting for working_ to reach 0 as well means the joins below meet only threads that are on
    // their way out.
    done = jobs_.empty() && uncopied_.empty() && working_ == 0;
  }
  // A picture counts against the budget until the backend has it.
  for (auto& job : made) {
    if (job->failed) Log::Warning("Picture \"" + job->texture->Name() + "\" could not be decoded: drawn empty");
    job->into->Finish(!job->failed);
    std::lock_guard<std::mutex> held(lock_);
    heldBytes_ -= job->bytes;
    changed_.notify_all();
  }
  if (done) {
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
  }
  return done;
}

void PicturesInMaking::Finish() {
  Add({});  // every copy now
  while (!Poll()) {
    std::unique_lock<std::mutex> held(lock_);
    // The test for working_ == 0 covers the last worker ending after its picture was handed over:
    // no made job would come to end the wait then.
    changed_.wait(held, [&] {
      return working_ == 0 || std::any_of(jobs_.begin(), jobs_.end(), [](const auto& job) { return job->made; });
    });
  }
}

std::vector<uint64_t> PicturesInMaking::Ids() const {
  std::lock_guard<std::mutex> held(lock_);
  std::vector<uint64_t> ids;
  for (const auto& t : uncopied_) ids.push_back(t->Id());
  for (const auto& job : jobs_) ids.push_back(job->texture->Id());
  return ids;
}
