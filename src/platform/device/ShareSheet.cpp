/*
 * Checks a share request and, if it passes, puts the share sheet behind the grown-up gate,
 * returning what the gate gives on being asked.
 */
#include "platform/device/ShareSheet.h"

#include <filesystem>

#include "platform/device/DesktopShareSheet.h"
#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/engine/Log.h"

bool ShareSheet::Share(const ShareRequest& request) {
  std::error_code error;
  // With the error code, a path that cannot be examined counts as no file instead of throwing; a
  // folder is refused too.
  if (request.mediaPath.empty() || !std::filesystem::is_regular_file(request.mediaPath, error)) {
    Log::Error("Share sheet: no file to share at \"" + request.mediaPath + "\"");
    return false;
  }
  if (request.authority.empty()) {
    Log::Error("Share sheet: no file provider authority given, nothing shared");
    return false;
  }
  if (!GrownUpSwitches::Get().share) {
    Log::Info("Sharing is switched off by the grown-ups' settings");
    return false;
  }
  Log::Info("Share sheet: \"" + request.subject + "\" " + request.mediaPath);
  // Captured by value, since the sheet is filled only once the gate is answered, when the caller's
  // request may be gone.
  return GrownUpGate::Ask([request](GrownUpGate& gate) { DesktopShareSheet::Fill(gate.ShowSheet(), request); });
}
