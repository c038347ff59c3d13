#include "platform/device/XdgDesktopServices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/device/ChildProcess.h"
#include "platform/engine/Log.h"

namespace {
// Starts `args`; one warning line when it cannot.
pid_t Spawn(const std::vector<std::string>& args, int* outFd) {
  std::string error;
  pid_t pid = SpawnProcess(args, outFd, &error);
  if (!pid) Log::Warning("Desktop: cannot start " + args[0] + ": " + error);
  return pid;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home ? home : "";
}
}  // namespace

XdgDesktopServices::~XdgDesktopServices() { ReapFinished(); }

void XdgDesktopServices::ReapFinished() {
  // xdg-open hands over to the viewer and exits; collect it so no zombie stays behind.
  std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool XdgDesktopServices::Open(const std::string& fileOrLink) {
  ReapFinished();
  // A leading dash would read as an option of the opener, not as a file.
  if (fileOrLink.empty() || fileOrLink.front() == '-') {
    Log::Warning("Desktop: refused to open \"" + fileOrLink + "\"");
    return false;
  }
  pid_t pid = Spawn({"xdg-open", fileOrLink}, nullptr);
  if (!pid) return false;
  children_.push_back(pid);
  return true;
}

std::string XdgDesktopServices::PicturesFolder() {
  std::string home = HomeFolder();
  std::string answer;
  int out = -1;
  if (pid_t pid = Spawn({"xdg-user-dir", "PICTURES"}, &out)) {
    char buffer[512];
    ssize_t n;
    while ((n = read(out, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
      if (n > 0) answer.append(buffer, static_cast<size_t>(n));
    close(out);
    waitpid(pid, nullptr, 0);
  }
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '/')) answer.pop_back();
  // xdg-user-dir names the home folder itself when no pictures folder is configured.
  if (answer.empty() || answer.front() != '/' || answer == home) {
    if (home.empty()) return "";
    return (std::filesystem::path(home) / "Pictures").string();
  }
  return answer;
}
