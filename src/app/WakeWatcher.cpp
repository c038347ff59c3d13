/*
 * Runs one thread that sleeps in poll() on three descriptors: its own stop pipe, the signal pipe
 * and an inotify watch on the data folder. Signals and raise requests call LoopWake::Notify; a
 * raise request also sets raiseSeen_ for the frame loop to take. The destructor ends the thread
 * through the stop pipe before closing descriptors.
 */
#include "app/WakeWatcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/engine/LoopWake.h"

namespace {
constexpr const char* kRaiseFile = "zestora.raise";
}

WakeWatcher::WakeWatcher(const std::string& dataFolder, int signalFd) : signalFd_(signalFd) {
  inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // Catches the raise file both when it is written in place and when it is renamed into the
  // folder.
  if (inotify_ >= 0 && inotify_add_watch(inotify_, dataFolder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
    close(inotify_);
    inotify_ = -1;
  }
  if (inotify_ < 0)
    Log::Warning("Cannot watch " + dataFolder + " (" + std::strerror(errno) +
                 "): the game looks for a second start's request a few times a second");
  if (pipe2(stop_, O_CLOEXEC | O_NONBLOCK) != 0) {
    Log::Warning(std::string("Cannot start the wake-up watch (") + std::strerror(errno) +
                 "): the game looks for stop signals a few times a second");
    // With no stop pipe the thread could not be ended, so it is not started and watching_ stays
    // false.
    if (inotify_ >= 0) close(inotify_);
    inotify_ = -1;
    return;
  }
  watching_ = inotify_ >= 0 && signalFd_ >= 0;
  thread_ = std::thread([this] { Run(); });
}

WakeWatcher::~WakeWatcher() {
  if (thread_.joinable()) {
    char byte = 1;
    (void)!write(stop_[1], &byte, 1);
    // The thread must be gone before the descriptors it polls are closed.
    thread_.join();
  }
  for (int fd : {inotify_, stop_[0], stop_[1]})
    if (fd >= 0) close(fd);
}

void WakeWatcher::Run() {
  // poll() ignores negative descriptors, so a missing watch or signal pipe leaves the others
  // working.
  pollfd fds[3] = {{stop_[0], POLLIN, 0}, {signalFd_, POLLIN, 0}, {inotify_, POLLIN, 0}};
  alignas(inotify_event) char buffer[4096];
  while (true) {
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[0].revents) return;
    bool wake = false;
    if (fds[1].revents) {
      // Empties the pipe, or poll() would return again at once. The bytes can be dropped because
      // StopSignals keeps the signal's number itself.
      while (read(signalFd_, buffer, sizeof buffer) > 0) {
      }
      wake = true;
    }
    if (fds[2].revents) {
      for (ssize_t n; (n = read(inotify_, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < n;) {
          const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
          if (event->len > 0 && std::strcmp(event->name, kRaiseFile) == 0) {
            // Set before the wake-up, so the woken loop finds it.
            raiseSeen_ = true;
            wake = true;
          }
          // Events vary in length, since the name follows the fixed header.
          at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
    if (wake) LoopWake::Notify();
  }
}
