#include "platform/device/DesktopServices.h"

#include "platform/device/RecordingDesktopServices.h"

namespace {
std::unique_ptr<DesktopServices>& Installed() {
  static std::unique_ptr<DesktopServices> services = std::make_unique<RecordingDesktopServices>();
  return services;
}
}  // namespace

DesktopServices& DesktopServices::Current() { return *Installed(); }

void DesktopServices::SetCurrent(std::unique_ptr<DesktopServices> services) {
  Installed() = services ? std::move(services) : std::make_unique<RecordingDesktopServices>();
}
