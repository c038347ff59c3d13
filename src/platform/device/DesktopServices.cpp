#include "platform/device/DesktopServices.h"

#include "platform/device/RecordingDesktopServices.h"
#include "platform/engine/ProcessState.h"

namespace {
struct InstalledDesktop {
  std::shared_ptr<DesktopServices> services = std::make_shared<RecordingDesktopServices>();
};
std::shared_ptr<DesktopServices>& Installed() { return ProcessState::Get<InstalledDesktop>().services; }
}  // namespace

// The reference does not keep the services alive across SetCurrent; hold the pointer from Shared
// for that.
DesktopServices& DesktopServices::Current() { return *Installed(); }

std::shared_ptr<DesktopServices> DesktopServices::Shared() { return Installed(); }

void DesktopServices::SetCurrent(std::unique_ptr<DesktopServices> services) {
  Installed() = services ? std::shared_ptr<DesktopServices>(std::move(services)) : std::make_shared<RecordingDesktopServices>();
}
