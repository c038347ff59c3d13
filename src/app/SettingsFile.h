#pragma once
// The grown-ups' settings files: "key = value" lines over the flags' defaults, system file
// first, then the user's; flags win over both.
#include <cstddef>
#include <string>
#include <vector>

#include "app/CommandLine.h"

class SettingsFile {
 public:
  /// A settings file is a few lines; anything larger is not one.
  static constexpr size_t kMaxBytes = 64 * 1024;
  /// /etc/zestora/zestora.conf, then $XDG_CONFIG_HOME/zestora/zestora.conf (else
  /// ~/.config/zestora/zestora.conf): later files win.
  static std::vector<std::string> Paths();

  /// Applies `path`'s lines to `options`. A missing file changes nothing; an unreadable
  /// file and every bad line give one warning each ("FILE:LINE: why", the file's bytes escaped)
  /// and are skipped.
  static std::vector<std::string> Apply(const std::string& path, AppOptions& options);
};
