/*
 * Picks the cache folder in order of preference: the override, an absolute XDG_CACHE_HOME, HOME,
 * then the system's temporary folder. Without an override the environment is read again on each
 * call.
 */
#include "platform/engine/CacheFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/engine/ProcessState.h"

namespace {
struct ChosenCacheFolder {
  std::string folder;
};
std::string& Override() { return ProcessState::Get<ChosenCacheFolder>().folder; }
}  // namespace

std::string CacheFolder::Path() {
  if (!Override().empty()) return Override();
  // A relative XDG value is invalid by the base-directory rules and is ignored.
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/zestora";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.cache/zestora";
  return std::filesystem::temp_directory_path().string() + "/zestora-cache";
}

// An empty string removes the override, since Path takes empty as not set.
void CacheFolder::SetOverride(const std::string& folder) { Override() = folder; }
