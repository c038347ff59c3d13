/*
 * Runs a piece of work at once or on its own thread and publishes the outcome through an atomic
 * state. Start lists each thread together with its job; Sweep joins those that have ended, and
 * Reset joins the rest when the run ends.
 */
#include "platform/device/HelperJob.h"

#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/LoopWake.h"
#include "platform/engine/ProcessState.h"

namespace {
struct RunningHelperJobs {
  std::mutex mutex;
  std::vector<std::pair<std::thread, std::shared_ptr<HelperJob>>> threads;
  ~RunningHelperJobs() { Reset(); }
  // The end of a run: every job still running ends within its helper's limit.
  void Reset() {
    std::vector<std::pair<std::thread, std::shared_ptr<HelperJob>>> ending;
    {
      std::lock_guard lock(mutex);
      ending.swap(threads);
    }
    for (auto& entry : ending) entry.first.join();
  }
  // Joins the threads whose job has ended.
  void Sweep() {
    std::lock_guard lock(mutex);
    std::erase_if(threads, [](auto& entry) {
      if (entry.second->Current() == HelperJob::State::Running) return false;
      // A std::thread must be joined before it is destroyed, or the program terminates.
      entry.first.join();
      return true;
    });
  }
};
}  // namespace

void HelperJob::Finish(Outcome outcome) {
  why_ = std::move(outcome.why);
  // why_ is written first: the release store here pairs with the acquire load in Current, so
  // whoever sees Failed also sees the reason.
  state_.store(outcome.done ? State::Done : State::Failed, std::memory_order_release);
}

std::shared_ptr<HelperJob> HelperJob::Start(Work work, bool atOnce) {
  auto job = std::make_shared<HelperJob>();
  if (atOnce) {
    job->Finish(work());
    return job;
  }
  RunningHelperJobs& running = ProcessState::Get<RunningHelperJobs>();
  running.Sweep();
  std::thread thread([job, work = std::move(work)] {
    job->Finish(work());
    LoopWake::Notify();
  });
  std::lock_guard lock(running.mutex);
  running.threads.emplace_back(std::move(thread), job);
  return job;
}
