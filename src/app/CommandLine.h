#pragma once
// The flags of the `zestora` program.
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  int width = 1280;
  int height = 720;
  /// The size came from a flag or a settings file (it wins over the one remembered).
  bool sizeGiven = false;
  bool fullscreen = false;
  /// 0: the desktop's choice; N: fullscreen on monitor N (counted from 1).
  int display = 0;
  bool sound = true;
  bool headless = false;
  bool gallery = false;
  /// Let the desktop's screensaver and screen blanking run while the game is open.
  bool allowScreensaver = false;
  // Grown-up switches: may the game open links, share its picture, invite the child back.
  bool links = true;
  bool share = true;
  bool invitations = true;
  bool photos = true;  // the camera button and the album
  // Kiosk: no pointer drawn over the game (touch screens); keyboard and mouse kept in the window.
  bool hidePointer = false;
  bool grab = false;
  /// Keys the system settings file locks (its `lock` line): neither the user's file nor the
  /// flags change them.
  std::vector<std::string> locked;
  std::string dataDir;      // empty: the usual data folder
  std::string picturesDir;  // empty: the desktop's pictures folder (photos go in Zestora/ inside)
  std::string script;       // empty: play; "-": commands from standard input
  std::string lang;         // --lang; empty: the settings file's, else the desktop's language
  std::string settingsLang;  // the settings files' lang key, which --lang overrides
  std::string settingsLangSource;  // where that key was set ("FILE:LINE"), for its warning
  // Switch access: "off", "auto" (focus moves by itself, one switch presses) or "step" (one
  // switch moves, the other presses), and auto's time on each control.
  std::string scan = "off";
  double scanSeconds = 1.5;
};

/// Why `folder` can never hold files (something that is not a folder stands at it or above
/// it), or nothing when it is a folder or could still be made.
std::optional<std::string> FolderThatCanNeverWork(const std::string& folder);

/// Sets one valued option by the name flags and the settings file share ("size", "display",
/// "data-dir", "pictures-dir", "lang", "scan", "scan-seconds"); on a bad value, why, in one line.
std::optional<std::string> SetValuedOption(AppOptions& options, const std::string& key, const std::string& value);

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  AppOptions options;
  std::string error;  // for Action::Error: what was wrong, in one line

  /// Reads the flags (without the program name) over `base` (the settings files' values).
  static CommandLine Parse(const std::vector<std::string>& args, const AppOptions& base = {});
  static std::string Usage();
};
