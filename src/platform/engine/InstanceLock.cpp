#include "platform/engine/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/engine/SafeFile.h"

InstanceLock::InstanceLock(const std::string& folder)
    : lockFile_(folder + "/zestora.lock"), raiseFile_(folder + "/zestora.raise") {
  // O_CLOEXEC keeps a program started through exec from inheriting the descriptor, which would
  // hold the lock after the game ended.
  fd_ = ::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    Log::Warning("Cannot make " + lockFile_ + " (" + std::strerror(errno) +
                 "): a second game on this data folder would not be noticed");
    return;
  }
  // flock belongs to the open file: it goes when the process ends, however it ends.
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    std::error_code ignored;
    std::filesystem::remove(raiseFile_, ignored);  // a request left for an earlier game
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::TakenByOther : State::Unavailable;
  if (state_ == State::Unavailable)
    Log::Warning("Cannot lock " + lockFile_ + " (" + std::strerror(errno) +
                 "): a second game on this data folder would not be noticed");
  ::close(fd_);
  fd_ = -1;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool InstanceLock::RequestRaise() const {
  // Like every file the game writes: a symlink or a FIFO put at the name is replaced, never
  // written through or waited on.
  std::string error;
  if (SafeFile::WriteAtomically(raiseFile_, std::string("raise\n"), &error)) return true;
  Log::Warning("Cannot leave " + raiseFile_ + " for the running game (" + error + ")");
  return false;
}

bool InstanceLock::TakeRaiseRequest(bool seen) {
  if (state_ != State::Held) return false;
  auto now = std::chrono::steady_clock::now();
  if (!seen && now < nextLook_) return false;
  nextLook_ = now + std::chrono::milliseconds(500);
  std::error_code ec;
  // Removing the file both tests for a request and consumes it: true means it existed, so each
  // request is reported once.
  return std::filesystem::remove(raiseFile_, ec);
}
