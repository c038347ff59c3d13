/*
 * Hands a notification to the user's session manager by running systemd-run, and calls armed ones
 * off through systemctl. Arm turns down what it cannot schedule, then runs the command that
 * Arguments builds from Unit, CalendarTime and the notifier's own argument list. No record of
 * armed timers is kept here: the unit prefix alone lets DisarmAll find them.
 */
#include "platform/linux/SystemdUserTimer.h"

#include <ctime>

#include "platform/linux/FreedesktopNotifier.h"
#include "platform/linux/HelperProcess.h"
#include "platform/linux/HelperPrograms.h"
#include "platform/engine/Log.h"

namespace {
bool RunToEnd(const std::vector<std::string>& args) {
  return HelperProcess::Run(args, SystemdUserTimer::kAnswerMs).done;
}
}  // namespace

std::string SystemdUserTimer::CalendarTime(int64_t dueTimeMs) {
  // The division drops the milliseconds: 61999 becomes 61, written as 1970-01-01 00:01:01 UTC.
  std::time_t seconds = static_cast<std::time_t>(dueTimeMs / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

std::vector<std::string> SystemdUserTimer::Arguments(const ScheduledNotification& n, const std::string& notifier) {
  std::vector<std::string> args = {"systemd-run", "--user", "--quiet", "--collect",
                                   "--unit=" + Unit(n), "--on-calendar=" + CalendarTime(n.dueTimeMs),
                                   "--timer-property=AccuracySec=1s", notifier};
  // The same notify-send call the running game makes, less the program name.
  std::vector<std::string> show = FreedesktopNotifier().Arguments(n);
  // Skips the first entry because `notifier` already stands as the program to run; `show` must
  // therefore never be empty.
  args.insert(args.end(), show.begin() + 1, show.end());
  return args;
}

std::string SystemdUserTimer::Unit(const ScheduledNotification& n) {
  // The id keeps apart notifications due within the same second: 61999 with id 7 ends in "-61-7".
  return std::string(kUnitPrefix) + "-" + std::to_string(n.dueTimeMs / 1000) + "-" + std::to_string(n.id);
}

bool SystemdUserTimer::DisarmAll() {
  if (!HelperPrograms::Available("systemctl")) return false;
  // The pattern also takes the single unit an earlier version armed.
  return RunToEnd({"systemctl", "--user", "stop", std::string(kUnitPrefix) + "*.timer"});
}

bool SystemdUserTimer::Arm(const ScheduledNotification& notification, int64_t nowMs) {
  // Due exactly now counts as too late, and a repeating notification is refused since the calendar
  // time names one single moment.
  if (notification.dueTimeMs <= nowMs || notification.repeatIntervalMs > 0) return false;
  if (!HelperPrograms::Available("systemd-run") || !HelperPrograms::Available("notify-send")) return false;
  if (!RunToEnd(Arguments(notification, HelperPrograms::Locate("notify-send")))) {
    Log::Warning("Notifications: the session manager took no timer (no user session?); the game keeps the invitation");
    return false;
  }
  Log::Info("Notifications: the desktop shows the invitation at " + CalendarTime(notification.dueTimeMs));
  return true;
}
