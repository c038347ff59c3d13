// Any bytes at notifications.json and any clock: loading, delivering and saving neither
// crash nor overflow, and what is kept reads back the same.
#include <cstring>

#include "FuzzFile.h"
#include "platform/device/LocalNotificationService.h"
#include "platform/device/NotificationDelivery.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {
class Shown : public NotificationDelivery {
 public:
  Outcome Deliver(const ScheduledNotification&) override { return Outcome::Delivered; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (Log::SetEcho(false), true);
  (void)quiet;
  int64_t now = 0;
  if (size >= sizeof now) {
    std::memcpy(&now, data, sizeof now);
    data += sizeof now;
    size -= sizeof now;
  }
  ClearFuzzFolder();
  ProcessState::Reset();  // every input is a run of its own
  std::string path = FuzzFolder() + "/notifications.json";
  WriteFuzzFile(path, data, size);
  LocalNotificationService service(path);
  Shown shown;
  service.DeliverDue(now, shown);
  for (const ScheduledNotification& n : service.Pending())
    if (n.dueTimeMs < 0 || n.dueTimeMs > LocalNotificationService::kMaxTimeMs || n.repeatIntervalMs < 0) __builtin_trap();
  service.Cancel(-1);
  ScheduledNotification extra;
  extra.id = -1;
  service.Schedule(extra);
  if (!service.Saved()) __builtin_trap();
  if (LocalNotificationService(path).Pending() != service.Pending()) __builtin_trap();
  return 0;
}
