#include "platform/device/DesktopServices.h"

#include "platform/device/RecordingDesktopServices.h"
#include "platform/engine/ProcessState.h"

namespace {
struct InstalledDesktop {
  std::unique_ptr<DesktopServices> services = std::make_unique<RecordingDesktopServices>();
};
std::unique_ptr<DesktopServices>& Installed() { return ProcessState::Get<InstalledDesktop>().services; }
}  // namespace

DesktopServices& DesktopServices::Current() { return *Installed(); }

// This destroys the services installed before, so a reference obtained from Current must not be
// kept across the call.
void DesktopServices::SetCurrent(std::unique_ptr<DesktopServices> services) {
  Installed() = services ? std::move(services) : std::make_unique<RecordingDesktopServices>();
}
