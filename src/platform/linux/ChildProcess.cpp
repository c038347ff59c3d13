/*
 * Starts one program through posix_spawnp with its three standard streams redirected, and returns
 * its pid without waiting for it. Reaping the child is left to the caller, as is closing the
 * pipe's read end when output was asked for. On failure both pipe ends are closed here and
 * `*stdoutPipe` keeps its value.
 */
#include "platform/linux/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

pid_t SpawnProcess(const std::vector<std::string>& args, int* stdoutPipe, std::string* error) {
  if (args.empty()) {
    if (error) *error = "nothing to start";
    return 0;
  }
  // These pointers borrow from `args`, and the closing null is how the spawn call finds the list's
  // end.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  int pipeFds[2] = {-1, -1};
  if (stdoutPipe) {
    // Close-on-exec keeps the original pipe ends out of the started program; its stdout, made by
    // dup2, stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
      posix_spawn_file_actions_destroy(&actions);
      if (error) *error = std::strerror(errno);
      return 0;
    }
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  // A group of its own, so a helper that hangs can be stopped with all it started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (stdoutPipe) {
    // While the parent held a write end, reading would never reach end of file.
    close(pipeFds[1]);
    if (failed)
      close(pipeFds[0]);
    else
      *stdoutPipe = pipeFds[0];
  }
  if (failed) {
    if (error) *error = std::strerror(failed);
    return 0;
  }
  return pid;
}
