/*
 * Runs timer calls on one worker thread, started by the first post, and passes numbered answers
 * back through a mailbox the frame thread empties with Take.
 */
#include "platform/device/TimerArming.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/LoopWake.h"

uint64_t TimerArming::Post(std::shared_ptr<NotificationTimer> timer, const ScheduledNotification& notification,
                           int64_t nowMs) {
  if (!worker_) {
    // Stop leaves this flag set; unless cleared, every arming on the new worker would return
    // unanswered.
    mailbox_->givenUp = false;
    worker_ = std::make_unique<WorkerThread>();
  }
  uint64_t number = ++posted_;
  worker_->Post([mailbox = mailbox_, timer = std::move(timer), notification, nowMs, number] {
    if (mailbox->givenUp) return;
    // Runs before the lock is taken, so a slow desktop never holds up Take.
    bool armed = timer->Arm(notification, nowMs);
    {
      std::lock_guard lock(mailbox->mutex);
      mailbox->answers.push_back({number, armed});
    }
    LoopWake::Notify();
  });
  return number;
}

void TimerArming::PostDisarm(std::shared_ptr<NotificationTimer> timer) {
  if (!worker_) {
    mailbox_->givenUp = false;
    worker_ = std::make_unique<WorkerThread>();
  }
  // Never given up: a run that ends at once must still take back what earlier starts armed.
  worker_->Post([timer = std::move(timer)] {
    if (!timer->DisarmAll())
      Log::Warning("Notifications: the session manager did not stop the invitations armed before; they may still come");
  });
}

std::vector<TimerArming::Answer> TimerArming::Take() {
  std::lock_guard lock(mailbox_->mutex);
  return std::exchange(mailbox_->answers, {});
}

void TimerArming::WaitAll() {
  if (worker_) worker_->WaitIdle();
}

void TimerArming::Stop() {
  // Set before the join, so armings still queued return at once; answers already in the mailbox
  // stay for Take.
  mailbox_->givenUp = true;
  worker_.reset();  // joins once the arming under way has answered
}
