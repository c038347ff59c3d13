/*
 * Translates a method name and a list of boxed values into calls on the local notification
 * service. CallStatic compares the name and the complete argument list with each known form, and
 * only then reads the values by position. A call that fits no form, or that repeats too often,
 * reaches the warning at the end and changes nothing in the service.
 */
#include "platform/device/DesktopNotificationBridge.h"

#include "platform/device/LocalNotificationService.h"
#include "platform/device/NotificationClock.h"
#include "platform/engine/Log.h"

namespace {
enum class Kind { I32, I64, Str };

// The argument types of a call, checked before anything is read: a wrong call is ignored whole.
bool Matches(const std::vector<BoxedValue>& args, std::initializer_list<Kind> kinds) {
  // Equal sizes keep the index below within args while the loop walks over kinds.
  if (args.size() != kinds.size()) return false;
  size_t i = 0;
  for (Kind kind : kinds) {
    const BoxedValue& a = args[i++];
    bool ok = (kind == Kind::I32 && std::holds_alternative<int32_t>(a)) ||
              (kind == Kind::I64 && std::holds_alternative<int64_t>(a)) ||
              (kind == Kind::Str && std::holds_alternative<std::string>(a));
    if (!ok) return false;
  }
  return true;
}

// These three readers rely on Matches having passed: std::get throws when the value holds another
// type.
int32_t I32(const std::vector<BoxedValue>& a, size_t i) { return std::get<int32_t>(a[i]); }
int64_t I64(const std::vector<BoxedValue>& a, size_t i) { return std::get<int64_t>(a[i]); }
const std::string& Str(const std::vector<BoxedValue>& a, size_t i) { return std::get<std::string>(a[i]); }
}  // namespace

DesktopNotificationBridge& DesktopNotificationBridge::Shared() {
  // Built on the first call and the same object from then on.
  static DesktopNotificationBridge bridge;
  return bridge;
}

void DesktopNotificationBridge::CallStatic(const std::string& method, const std::vector<BoxedValue>& a) {
  using K = Kind;
  LocalNotificationService& service = LocalNotificationService::Instance();
  if (method == "SetNotification" &&
      Matches(a, {K::I32, K::I64, K::Str, K::Str, K::Str, K::I32, K::I32, K::I32, K::Str, K::Str, K::I32, K::I32,
                  K::Str})) {
    ScheduledNotification n;
    n.id = I32(a, 0);
    // The argument is a delay in milliseconds: with the clock at 5000 and a delay of 2000, the
    // notification is due at 7000.
    n.dueTimeMs = NotificationClock::NowMs() + I64(a, 1);
    n.title = Str(a, 2);
    n.message = Str(a, 3);
    n.ticker = Str(a, 4);
    // Switches arrive as integers, and any value other than 0 means on.
    n.sound = I32(a, 5) != 0;
    n.vibrate = I32(a, 6) != 0;
    n.lights = I32(a, 7) != 0;
    n.largeIcon = Str(a, 8);
    n.smallIcon = Str(a, 9);
    n.color = I32(a, 10);
    n.executeMode = I32(a, 11);
    n.activity = Str(a, 12);
    service.Schedule(n);
    return;
  }
  if (method == "SetRepeatingNotification" &&
      Matches(a, {K::I32, K::I64, K::Str, K::Str, K::Str, K::I64, K::I32, K::I32, K::I32, K::Str, K::Str, K::I32,
                  K::Str})) {
    // Also thirteen arguments, but the interval takes position 5, so the switches, icons and
    // colour each sit one place later than in the one-off call. There is no execute mode here, and
    // n.executeMode is left as it was constructed.
    ScheduledNotification n;
    n.id = I32(a, 0);
    n.dueTimeMs = NotificationClock::NowMs() + I64(a, 1);
    n.title = Str(a, 2);
    n.message = Str(a, 3);
    n.ticker = Str(a, 4);
    // A repeat interval under a second would flood the desktop; such a call is refused below.
    n.repeatIntervalMs = I64(a, 5);
    n.sound = I32(a, 6) != 0;
    n.vibrate = I32(a, 7) != 0;
    n.lights = I32(a, 8) != 0;
    n.largeIcon = Str(a, 9);
    n.smallIcon = Str(a, 10);
    n.color = I32(a, 11);
    n.activity = Str(a, 12);
    // An interval of 1000 is scheduled; 999 falls through to the warning, and n is dropped.
    if (n.repeatIntervalMs >= 1000) {
      service.Schedule(n);
      return;
    }
  }
  if (method == "CancelNotification" && Matches(a, {K::I32})) {
    service.Cancel(I32(a, 0));
    return;
  }
  Log::Warning("Notification bridge: ignored call " + method + " with " + std::to_string(a.size()) +
               " argument(s) it does not take");
}
