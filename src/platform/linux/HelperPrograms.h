#pragma once
// The desktop helper programs the game starts (xdg-open, xdg-email, notify-send,
// systemd-run). Looking one up on PATH first lets the game say once, in one log line, which
// package is missing instead of failing quietly on every try.
#include <string>

namespace HelperPrograms {
/// The absolute path of `program` in a folder of PATH, or empty. Logs nothing.
std::string Locate(const std::string& program);
/// True when `program` is an executable file in a folder of PATH. The first miss of each
/// program in a run logs one warning naming the Debian package that brings it.
bool Available(const std::string& program);
}  // namespace HelperPrograms
