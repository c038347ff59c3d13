#include "platform/device/XdgDesktopServices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/engine/Log.h"

extern char** environ;

namespace {
// Spawns `argv` (searched on PATH) with stdin from /dev/null and, when `outFd` is given,
// stdout into a pipe whose read end is returned there. 0 when it could not start.
pid_t Spawn(const std::vector<std::string>& args, int* outFd) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  int pipeFds[2] = {-1, -1};
  if (outFd) {
    if (pipe(pipeFds) != 0) {
      posix_spawn_file_actions_destroy(&actions);
      return 0;
    }
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  }
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (outFd) {
    close(pipeFds[1]);
    if (failed) close(pipeFds[0]);
    else *outFd = pipeFds[0];
  }
  if (failed) {
    Log::Warning("Desktop: cannot start " + args[0] + ": " + std::strerror(failed));
    return 0;
  }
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
