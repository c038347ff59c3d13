#pragma once
// What a start runs with: the system settings file, the user's, the flags, and
// then the keys the system file locks put back as it set them.
#include <string>
#include <vector>

#include "app/CommandLine.h"

struct StartSettings {
  CommandLine command;
  std::vector<std::string>
      warnings;                   // bad lines, a lock outside the system file
  std::vector<std::string> notes; // locked keys something tried to change

  /// `files`: the system file first, then the user's (SettingsFile::Paths()).
  static StartSettings Read(const std::vector<std::string> &files,
                            const std::vector<std::string> &args);
};
