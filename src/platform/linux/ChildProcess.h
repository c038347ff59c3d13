#pragma once
// Starting a desktop helper program (xdg-open, notify-send ...). Always an argument list
// searched on PATH, never a shell, so no text the game passes can become a command.
#include <sys/types.h>

#include <string>
#include <vector>

/// Starts `args` with stdin and stderr on /dev/null and stdout on /dev/null, or into a pipe
/// whose read end goes to `*stdoutPipe` when it is given, in a process group of its own. 0, with `*error` set, when it
/// cannot start.
pid_t SpawnProcess(const std::vector<std::string>& args, int* stdoutPipe = nullptr, std::string* error = nullptr);
