/*
 * Checks a share request, then leaves it with the grown-up gate, whose answer later fills the
 * sheet's page. The checks run from file to authority to switch, so a malformed request logs an
 * error even while sharing is off.
 */
#include "platform/device/ShareSheet.h"

#include <filesystem>

#include "platform/device/DesktopShareSheet.h"
#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {
struct ChosenSheet {
  ShareSheet::Filler fill = nullptr;
};
}  // namespace

void ShareSheet::SetSheet(Filler fill) { ProcessState::Get<ChosenSheet>().fill = fill; }

bool ShareSheet::Share(const ShareRequest& request) {
  std::error_code error;
  // With the error code, a path that cannot be examined counts as no file instead of throwing.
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
  Filler fill = ProcessState::Get<ChosenSheet>().fill;
  // Captures copies, since the caller's request may be gone when the gate is answered.
  return GrownUpGate::Ask(GrownUpTexts::kToShare, [request, fill](GrownUpGate& gate) {
    if (fill)
      fill(gate.ShowSheet(), request);
    else
      DesktopShareSheet::Fill(gate.ShowSheet(), request);
  });
}
