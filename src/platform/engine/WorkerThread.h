#pragma once
// One thread that runs slow jobs (encoding, writing files) in the order they were posted,
// while the frame loop keeps drawing. A job owns everything it touches: it never reaches
// scene objects. The frame thread learns a job is done from its ticket, polled once a frame by a
// routine (`while (!ticket->Done()) co_await WaitNextFrame();`). The destructor finishes what was posted, then stops.
// Where the build has no threads (a web page) a job runs inline when it is posted.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

/// Turns done once its job has run (and everything the job wrote is visible to the reader).
class WorkTicket {
 public:
  bool Done() const { return done_.load(std::memory_order_acquire); }

 private:
  friend class WorkerThread;
  std::atomic<bool> done_{false};
};

class WorkerThread {
 public:
  WorkerThread() = default;
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  /// Queues `job` behind the ones posted before it; the thread starts with the first job.
  std::shared_ptr<const WorkTicket> Post(std::function<void()> job);
  /// Blocks until every job posted so far has run.
  void WaitIdle();

 private:
  struct Entry {
    std::function<void()> job;
    std::shared_ptr<WorkTicket> ticket;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Entry> queue_;
  bool running_ = false;  // a job is in hand
  bool stop_ = false;
  std::thread thread_;
};

/// The one worker the game's pictures are encoded and written on, so writes keep their order.
WorkerThread& FileWriter();
