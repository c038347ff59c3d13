/*
 * Finds helper programs by walking PATH and warns about a missing one once. Available asks Locate,
 * and after a miss FirstMiss decides whether the warning is logged. The names already reported are
 * kept in ProcessState and guarded by namedMutex.
 */
#include "platform/linux/HelperPrograms.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {
// Each missing program is named once a run. The timer's arming looks helpers up on its own
// thread, hence the lock.
std::mutex namedMutex;
struct MissingProgramsNamed {
  std::set<std::string> programs;
  // Takes namedMutex itself, so it must not be called with that lock held.
  void Reset() {
    std::lock_guard lock(namedMutex);
    programs.clear();
  }
};
// Checks and marks the name in one insert under the lock, so two threads missing the same program
// cannot both get true.
bool FirstMiss(const std::string& program) {
  std::lock_guard lock(namedMutex);
  return ProcessState::Get<MissingProgramsNamed>().programs.insert(program).second;
}

std::string PackageOf(const std::string& program) {
  static const std::map<std::string, std::string> packages = {
      {"xdg-open", "xdg-utils"}, {"xdg-email", "xdg-utils"}, {"notify-send", "libnotify-bin"},
      {"systemd-run", "systemd"}, {"systemctl", "systemd"}};
  auto it = packages.find(program);
  return it == packages.end() ? "" : it->second;
}

}  // namespace

namespace HelperPrograms {
std::string Locate(const std::string& program) {
  std::error_code ec;
  // A name with a slash is already a path and skips the PATH search.
  if (program.find('/') != std::string::npos)
    return access(program.c_str(), X_OK) == 0 ? std::filesystem::absolute(program, ec).string() : "";
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (true) {
    size_t colon = folders.find(':');
    std::string folder(folders.substr(0, colon));
    // An empty entry stands for the current folder: "/usr/bin::/bin" is searched as "/usr/bin",
    // "." and "/bin".
    if (folder.empty()) folder = ".";
    std::string candidate = folder + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return std::filesystem::absolute(candidate, ec).string();
    // No colon left means this was the last folder.
    if (colon == std::string_view::npos) return "";
    folders.remove_prefix(colon + 1);
  }
}

bool Available(const std::string& program) {
  if (!Locate(program).empty()) return true;
  if (FirstMiss(program)) {
    std::string package = PackageOf(program);
    Log::Warning("Desktop helper " + program + " is missing" +
                 (package.empty() ? "" : " (Debian package " + package + ")") + "; that action is unavailable");
  }
  return false;
}

}  // namespace HelperPrograms
