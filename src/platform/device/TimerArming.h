#pragma once
// Arms the desktop's notification timer off the frame thread: its helpers may take seconds to
// answer when the user session is slow or hung. Armings run one at a time in the order they
// were asked for, so a later one always replaces an earlier one, never the other way round;
// the frame thread collects the answers when they come (the loop is woken for each).
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/device/NotificationTimer.h"
#include "platform/engine/WorkerThread.h"

class TimerArming {
 public:
  struct Answer {
    uint64_t number;  // as Post returned it
    bool armed;
  };

  TimerArming() = default;
  ~TimerArming() { Stop(); }
  TimerArming(const TimerArming&) = delete;
  TimerArming& operator=(const TimerArming&) = delete;

  /// Queues arming `notification` on `timer`; returns the arming's number (1, 2, ...).
  uint64_t Post(std::shared_ptr<NotificationTimer> timer, const ScheduledNotification& notification, int64_t nowMs);
  /// Queues taking back every notification armed on `timer`, in order with the armings; a
  /// failure is one warning line. It gives no answer, and Stop waits for it.
  void PostDisarm(std::shared_ptr<NotificationTimer> timer);
  /// The answers come in since the last call, oldest first. Never blocks.
  std::vector<Answer> Take();
  /// Blocks until every arming posted so far has answered.
  void WaitAll();
  /// Waits for the arming under way; the ones not started yet are given up (no answer). Its
  /// thread is gone afterwards; a later Post starts a new one.
  void Stop();

 private:
  // Shared with the jobs, which may still hold it while this object goes.
  struct Mailbox {
    std::mutex mutex;
    std::vector<Answer> answers;
    std::atomic<bool> givenUp{false};
  };
  std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
  std::unique_ptr<WorkerThread> worker_;
  uint64_t posted_ = 0;
};
