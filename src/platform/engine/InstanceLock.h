#pragma once
// One running game per data folder: a lock on "zestora.lock" inside it, held while the game
// runs. A later launch finds the lock taken, leaves a "bring your window forward" request
// beside it and stops, so two games never write the same preferences.
#include <chrono>
#include <string>

class InstanceLock {
 public:
  enum class State { Held, TakenByOther, Unavailable };

  /// Tries to take the lock of `folder`. Unavailable (an unwritable folder) warns once:
  /// the game then runs unguarded rather than not at all.
  explicit InstanceLock(const std::string& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State Current() const { return state_; }
  /// For a later launch: asks the running game to bring its window forward.
  bool RequestRaise() const;
  /// For the running game: whether a later launch asked since the last call (looks at the
  /// folder at most twice a second, so it may be called every frame; `seen`: a watcher saw
  /// the request come, so it looks at once, as no later call may follow soon).
  bool TakeRaiseRequest(bool seen = false);

 private:
  std::string lockFile_, raiseFile_;
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::chrono::steady_clock::time_point nextLook_{};
};
