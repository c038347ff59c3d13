#pragma once
// The flags of the `zestora` program.
#include <string>
#include <vector>

struct AppOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool sound = true;
  bool headless = false;
  bool gallery = false;
  std::string dataDir;  // empty: the usual data folder
  std::string script;   // empty: play; "-": commands from standard input
};

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  AppOptions options;
  std::string error;  // for Action::Error: what was wrong, in one line

  /// Reads the flags (without the program name).
  static CommandLine Parse(const std::vector<std::string>& args);
  static std::string Usage();
};
