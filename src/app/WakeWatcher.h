#pragma once
// Wakes the sleeping frame loop for what it would otherwise look for now and then: a stop
// signal (through StopSignals' pipe) and a later launch's raise request (its file appearing
// in the data folder). One thread blocked in poll(); nothing runs while nothing happens.
#include <atomic>
#include <string>
#include <thread>

class WakeWatcher {
 public:
  /// `signalFd`: readable when a stop signal came (-1: none to watch).
  WakeWatcher(const std::string& dataFolder, int signalFd);
  ~WakeWatcher();
  WakeWatcher(const WakeWatcher&) = delete;
  WakeWatcher& operator=(const WakeWatcher&) = delete;

  /// Whether both are watched; otherwise the loop must still look now and then.
  bool Watching() const { return watching_; }
  /// Whether a raise request was written since the last call.
  bool TakeRaiseSeen() { return raiseSeen_.exchange(false); }

 private:
  void Run();
  int inotify_ = -1;
  int signalFd_ = -1;
  int stop_[2] = {-1, -1};
  bool watching_ = false;
  // A request written before the watch began is looked for once, on the first frame.
  std::atomic<bool> raiseSeen_{true};
  std::thread thread_;
};
