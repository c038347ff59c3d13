#pragma once
// Finds the game's pictures and sounds: the installed data folder next to the executable's
// prefix (so an installed or moved tree works), and for a program that runs from its build
// folder, the source tree's assets. Never the current folder.
#include <string>
#include <vector>

struct AssetSearch {
  std::string folder;              // empty when no complete folder was found
  std::vector<std::string> tried;  // each folder looked at, with why it was refused
};

class AssetLocator {
 public:
  /// From the running executable's folder (SDL_GetBasePath).
  static AssetSearch Find();
  /// From a given executable folder.
  static AssetSearch FindFrom(const std::string& executableFolder);
  /// What a folder lacks to be the game's assets, or empty when it is complete.
  static std::string WhatIsMissing(const std::string& folder);
};
