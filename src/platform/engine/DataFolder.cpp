/*
 * Works out the data folder anew on each call, from a process-wide override if set and otherwise
 * from the environment, and tries to create it before handing out a path.
 */
#include "platform/engine/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {
struct ChosenDataFolder {
  std::string folder;
};
std::string& Override() { return ProcessState::Get<ChosenDataFolder>().folder; }
}  // namespace

std::string DataFolder::Path() {
  std::string folder = Override();
  if (folder.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is passed over, so "data" with HOME=/home/u gives
    // /home/u/.local/share/zestora.
    if (xdg && *xdg && xdg[0] == '/')
      folder = std::string(xdg) + "/zestora";
    else if (home && *home)
      folder = std::string(home) + "/.local/share/zestora";
    else
      folder = std::filesystem::temp_directory_path().string() + "/zestora";
  }
  // With an error code, failure does not throw: the path is returned even when the folder is
  // missing.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Log::Warning("Data folder " + folder + " cannot be created: " + ec.message());
  return folder;
}

void DataFolder::SetOverride(const std::string& folder) { Override() = folder; }
std::string DataFolder::File(const std::string& name) { return Path() + "/" + name; }
