#pragma once
// The game's cache folder, for files it can always make again (photo thumbnails):
// $XDG_CACHE_HOME/zestora, else ~/.cache/zestora.
#include <string>

class CacheFolder {
 public:
  /// The folder (not created here: a writer makes what it needs); an override set for tests wins.
  static std::string Path();
  static void SetOverride(const std::string& folder);
};
