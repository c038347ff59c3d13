#include "platform/device/ShareSheet.h"

#include <filesystem>

#include "platform/device/DesktopServices.h"
#include "platform/engine/Log.h"

bool ShareSheet::Share(const ShareRequest& request) {
  std::error_code error;
  if (request.mediaPath.empty() || !std::filesystem::is_regular_file(request.mediaPath, error)) {
    Log::Error("Share sheet: no file to share at \"" + request.mediaPath + "\"");
    return false;
  }
  if (request.authority.empty()) {
    Log::Error("Share sheet: no file provider authority given, nothing shared");
    return false;
  }
  Log::Info("Share sheet: \"" + request.subject + "\" " + request.mediaPath);
  return DesktopServices::Current().Open(request.mediaPath);
}
