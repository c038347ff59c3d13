#pragma once
// The game's persistent data folder: $XDG_DATA_HOME/zestora, else ~/.local/share/zestora.
#include <string>

class DataFolder {
 public:
  /// The folder (created on first use); an override set for tests or --data-dir wins.
  static std::string Path();
  static void SetOverride(const std::string& folder);
  /// `name` inside the data folder.
  static std::string File(const std::string& name);
};
