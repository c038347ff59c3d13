/*
 * Delivers a notification over several calls: the first Deliver for an id starts notify-send, and
 * later calls poll that child until it exits or runs out of time. children_ carries this state
 * between calls, with one child per id. The entry goes once the outcome is known, so a further
 * call with the same id starts a new notify-send.
 */
#include "platform/linux/FreedesktopNotifier.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/linux/ChildProcess.h"
#include "platform/device/NotificationClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {
// Prefers the .svg over the .png. No name or no such file gives an empty path, and Arguments then
// leaves the icon option out.
std::string IconPath(const std::string& name) {
  if (name.empty()) return "";
  for (const char* extension : {".svg", ".png"}) {
    std::filesystem::path file = std::filesystem::path(Resources::AssetRoot()) / "UI" / (name + extension);
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) return std::filesystem::absolute(file, ec).string();
  }
  return "";
}
}  // namespace

FreedesktopNotifier::FreedesktopNotifier(std::string appName) : appName_(std::move(appName)) {}

FreedesktopNotifier::~FreedesktopNotifier() {
  // Only our own children, by their id; a notify-send still waiting is not left as a zombie.
  for (auto& [id, child] : children_) {
    // WNOHANG yields 0 only while the child still runs; one that has already exited is reaped by
    // this call and gets no signal.
    if (waitpid(child.pid, nullptr, WNOHANG) == 0) {
      kill(child.pid, SIGTERM);
      waitpid(child.pid, nullptr, 0);
    }
  }
}

std::vector<std::string> FreedesktopNotifier::Arguments(const ScheduledNotification& n) const {
  std::vector<std::string> args = {"notify-send", "--app-name=" + appName_, "--urgency=normal",
                                   std::string("--hint=string:desktop-entry:") + kDesktopEntry,
                                   std::string("--hint=string:x-canonical-private-synchronous:") + kReplaceTag};
  if (std::string icon = IconPath(n.largeIcon); !icon.empty()) args.push_back("--icon=" + icon);
  // The desktop's service knows sounds but has no vibration, lights or icon colour.
  args.push_back(n.sound ? "--hint=string:sound-name:message-new-instant" : "--hint=boolean:suppress-sound:true");
  args.push_back("--");
  args.push_back(n.title);
  args.push_back(n.message);
  return args;
}

NotificationDelivery::Outcome FreedesktopNotifier::Deliver(const ScheduledNotification& n) {
  auto running = children_.find(n.id);
  if (running == children_.end()) {
    pid_t pid = SpawnProcess(Arguments(n));
    // Nothing is stored for a failed start, so the next call with this id tries again.
    if (!pid) return Outcome::Unavailable;
    children_[n.id] = {pid, NotificationClock::NowMs()};
    return Outcome::InProgress;
  }
  // A copy, because the pid is still compared after the map entry is erased.
  Child child = running->second;
  int status = 0;
  pid_t done = waitpid(child.pid, &status, WNOHANG);
  if (done == 0) {
    // A child started at 5000 ms is still in progress at 14999 and is stopped at 15000.
    if (NotificationClock::NowMs() - child.startedMs < kAnswerTimeoutMs) return Outcome::InProgress;
    kill(child.pid, SIGTERM);
    waitpid(child.pid, &status, 0);
    status = -1;
  }
  children_.erase(running);
  // notify-send exits non-zero when no service is on the session bus (or no bus at all).
  if (done == child.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) return Outcome::Delivered;
  return Outcome::Unavailable;
}
