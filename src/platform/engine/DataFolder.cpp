#include "platform/engine/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"

namespace {
std::string overrideFolder;
}

std::string DataFolder::Path() {
  std::string folder = overrideFolder;
  if (folder.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg && xdg[0] == '/')
      folder = std::string(xdg) + "/zestora";
    else if (home && *home)
      folder = std::string(home) + "/.local/share/zestora";
    else
      folder = std::filesystem::temp_directory_path().string() + "/zestora";
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Log::Warning("Data folder " + folder + " cannot be created: " + ec.message());
  return folder;
}

void DataFolder::SetOverride(const std::string& folder) { overrideFolder = folder; }
void DataFolder::ClearOverride() { overrideFolder.clear(); }
std::string DataFolder::File(const std::string& name) { return Path() + "/" + name; }
