/*
 * Looks for a complete asset folder, starting from where the executable sits. Find asks SDL for
 * that place, and FindFrom tests its candidates in order with WhatIsMissing, taking the first that
 * lacks nothing. Refused folders are listed with their reasons, so a failed search can be
 * explained.
 */
#include "platform/sdl/AssetLocator.h"

#include <SDL.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
// Every picture folder the game loads from, and the files its first screen cannot do without.
constexpr const char* kFolders[] = {"Ads", "BG", "BunItems", "Drinks", "Fries", "Sounds", "Table", "UI"};
constexpr const char* kFiles[] = {"UI/app_icon.svg", "UI/Consent.svg", "UI/MenuBackground.svg", "UI/Play.svg"};

// Compares the file system entries rather than the spelling, so a link to the build folder matches
// too. A path that can't be resolved counts as different instead of throwing.
bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}
}  // namespace

// Stops at the first lack, so the answer names one item even when several are absent.
std::string AssetLocator::WhatIsMissing(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return "no such folder";
  for (const char* name : kFolders)
    if (!fs::is_directory(fs::path(folder) / name, ec) || fs::is_empty(fs::path(folder) / name, ec))
      return std::string("no ") + name + "/ pictures in it";
  for (const char* name : kFiles)
    if (!fs::is_regular_file(fs::path(folder) / name, ec)) return std::string("no ") + name + " in it";
  return "";
}

AssetSearch AssetLocator::FindFrom(const std::string& executableFolder) {
  AssetSearch search;
  std::vector<fs::path> candidates = {fs::path(executableFolder) / ZESTORA_INSTALLED_ASSETS};
  // A developer's build runs from its build folder and reads the source tree's assets.
  if (SameFolder(executableFolder, ZESTORA_BUILD_DIR)) candidates.push_back(ZESTORA_SOURCE_ASSETS);
  for (const fs::path& candidate : candidates) {
    // Resolves dots textually: "/opt/game/bin/../share/" becomes "/opt/game/share/", then loses
    // its last slash.
    std::string folder = candidate.lexically_normal().string();
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    std::string missing = WhatIsMissing(folder);
    if (missing.empty()) {
      search.folder = folder;
      return search;
    }
    search.tried.push_back(folder + " (" + missing + ")");
  }
  return search;
}

AssetSearch AssetLocator::Find() {
  char* base = SDL_GetBasePath();
  if (!base) {
    AssetSearch search;
    search.tried.push_back(std::string("the program's own folder (unknown: ") + SDL_GetError() + ")");
    return search;
  }
  // Copied before SDL's buffer is freed.
  std::string folder = base;
  SDL_free(base);
  return FindFrom(folder);
}
