#include "platform/engine/WorkerThread.h"

#include "platform/engine/Threads.h"

WorkerThread::~WorkerThread() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

std::shared_ptr<const WorkTicket> WorkerThread::Post(std::function<void()> job) {
  auto ticket = std::make_shared<WorkTicket>();
  if constexpr (!kThreadsAvailable) {
    // Inline, in the order posted: a job posted by a job runs after it, as on a thread.
    std::unique_lock<std::mutex> lock(mutex_);
    queue_.push_back({std::move(job), ticket});
    if (running_) return ticket;
    while (!queue_.empty()) {
      Entry entry = std::move(queue_.front());
      queue_.pop_front();
      running_ = true;
      lock.unlock();
      entry.job();
      entry.job = nullptr;
      entry.ticket->done_.store(true, std::memory_order_release);
      lock.lock();
      running_ = false;
    }
    return ticket;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back({std::move(job), ticket});
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
  return ticket;
}

void WorkerThread::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [&] { return queue_.empty() && !running_; });
}

void WorkerThread::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // What was posted before the stop still runs: a half-done share would lose its file.
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    running_ = true;
    lock.unlock();
    entry.job();
    entry.job = nullptr;  // what the job owned goes here, off the frame thread
    entry.ticket->done_.store(true, std::memory_order_release);
    lock.lock();
    running_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

WorkerThread& FileWriter() {
  static WorkerThread writer;
  return writer;
}
