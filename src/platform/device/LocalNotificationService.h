#pragma once
// The desktop's local-notification service. A one-off notification goes to the session's
// timer where there is one, so it arrives even when the game is closed; otherwise it is kept
// in "notifications.json" in the data folder and shown by the running game once it is due
// (at start-up and on periodic checks). The timer is armed off the frame thread: until it
// answers, the notification is kept in the file as well, so a kill in between loses nothing.
// The file is replaced atomically; a corrupt one is set aside with a warning.
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/device/NotificationClock.h"
#include "platform/device/NotificationDelivery.h"
#include "platform/device/ScheduledNotification.h"
#include "platform/device/TimerArming.h"

class LocalNotificationService {
 public:
  /// The game's service, over "notifications.json" in the current data folder.
  static LocalNotificationService& Instance();
  /// Re-reads the game's service from the current data folder (a new start, tests, --data-dir).
  static void Reload();
  /// How due notifications are shown; a recording stand-in that shows nothing unless one is
  /// installed (the windowed app installs the desktop notifier).
  static NotificationDelivery& Delivery();
  /// Installs a delivery (nullptr: back to the recording stand-in).
  static void SetDelivery(std::unique_ptr<NotificationDelivery> delivery);

  explicit LocalNotificationService(std::string filePath);
  /// Waits for the timer's answer under way and applies it; armings not started are given up
  /// (their notifications stay in the file).
  ~LocalNotificationService();

  /// The most notifications kept in the file.
  static constexpr size_t kMaxPending = 16;
  /// Stored times and intervals lie in [0, kMaxTimeMs] (the year 9999); a file holding
  /// others is set aside. A larger file than kMaxFileBytes is set aside unread.
  static constexpr int64_t kMaxTimeMs = 253402300799999;
  static constexpr size_t kMaxFileBytes = 1 << 20;

  /// Keeps `notification` (replacing a pending one with the same id, at most kMaxPending, the
  /// one due first going; times clamped into [0, kMaxTimeMs]) and saves; a one-off also goes to
  /// the desktop's timer where there is one, without waiting for it: once the timer has taken
  /// it, it leaves the file (TakeTimerAnswers); earlier ones stay armed or kept.
  /// While the grown-ups have switched invitations off it keeps nothing and, the first time,
  /// removes every kept notification and has the timer take back every one it armed (one
  /// log line).
  void Schedule(const ScheduledNotification& notification);
  /// Applies the timer's answers come in so far (on the frame thread, never waiting).
  void TakeTimerAnswers();
  /// Waits until the timer has answered every arming asked for so far, then applies them.
  void FinishArming();
  /// Gives `notification` a random id in [0, 2147483647) not in use, keeps it; returns the id.
  int32_t ScheduleWithNewId(ScheduledNotification notification);
  void Cancel(int32_t id);
  const std::vector<ScheduledNotification>& Pending() const { return pending_; }

  /// Shows what is due at `nowMs`: of the due one-offs only the newest (the rest are dropped);
  /// a shown one-off is removed, a repeating one moves
  /// to its next time after now. Without a notification service: one log line, all kept, and
  /// no further tries in this run. True while a delivery is still in progress.
  bool DeliverDue(int64_t nowMs, NotificationDelivery& delivery);
  bool DeliverDue() { return DeliverDue(NotificationClock::NowMs(), Delivery()); }

  const std::string& FilePath() const { return path_; }
  /// Whether the last save reached the file.
  bool Saved() const { return saved_; }

 private:
  void Load();
  void Save();
  void RemoveEverySwitchedOff();
  std::string path_;
  std::vector<ScheduledNotification> pending_;
  // For each one-off handed to the timer, the number of its arming: an arming that succeeds
  // stands for the one-offs kept before it, not for the ones scheduled after it.
  std::map<int32_t, uint64_t> armingOf_;
  TimerArming arming_;
  std::mt19937 random_;
  bool saved_ = false;
  bool warnedUnwritable_ = false;
  bool serviceMissing_ = false;
  bool switchedOffApplied_ = false;
};
