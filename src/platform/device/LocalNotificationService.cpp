/*
 * Keeps the game's pending notifications in memory and in a JSON file, and shows them when they
 * are due. Load fills the list at construction, and Save writes later changes back. Schedule also
 * offers a one-off notification to the installed desktop timer; TakeTimerAnswers later removes
 * those the timer has taken over, so that DeliverDue does not show them a second time. DeliverDue
 * shows what is left and due, then erases it or moves a repeating one to its next time. With
 * invitations switched off, Schedule empties the list and DeliverDue does nothing.
 */
#include "platform/device/LocalNotificationService.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/device/GrownUpSwitches.h"
#include "platform/device/NotificationTimer.h"
#include "platform/device/RecordingNotificationDelivery.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SafeFile.h"

namespace {
constexpr const char* kFileName = "notifications.json";

struct Notifications {
  std::unique_ptr<LocalNotificationService> service;
  std::unique_ptr<NotificationDelivery> installedDelivery;
  std::unique_ptr<NotificationDelivery> recordingDelivery;
};
Notifications& State() { return ProcessState::Get<Notifications>(); }

// Writes the fields under the keys FromJson asks for. FromJson requires each of them, so a field
// added there makes files saved without it count as corrupt.
nlohmann::json ToJson(const ScheduledNotification& n) {
  return {{"id", n.id},         {"dueTimeMs", n.dueTimeMs}, {"repeatIntervalMs", n.repeatIntervalMs},
          {"title", n.title},   {"message", n.message},     {"ticker", n.ticker},
          {"largeIcon", n.largeIcon}, {"smallIcon", n.smallIcon}, {"color", n.color},
          {"sound", n.sound},   {"vibrate", n.vibrate},     {"lights", n.lights},
          {"executeMode", n.executeMode}, {"activity", n.activity}};
}

// Strict: a record with a missing, mistyped or out-of-range field makes the whole file count
// as corrupt, so it is set aside whole rather than saved back with pieces missing. `why`
// names the field.
bool FromJson(const nlohmann::json& j, ScheduledNotification& n, std::string& why) {
  if (!j.is_object()) {
    why = "an entry is not an object";
    return false;
  }
  auto field = [&](const char* key) -> const nlohmann::json* {
    auto it = j.find(key);
    if (it == j.end()) why = std::string("\"") + key + "\" is missing";
    return it == j.end() ? nullptr : &*it;
  };
  // Checked before any conversion: a huge number is read as a double.
  auto whole = [&](const char* key, int64_t min, int64_t max, int64_t& out) {
    const nlohmann::json* v = field(key);
    if (!v) return false;
    // is_number_integer is also true for unsigned values; one above INT64_MAX would turn negative
    // when read as int64_t, so it is ruled out first.
    bool fits = v->is_number_integer() && !(v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(INT64_MAX));
    if (fits) out = v->get<int64_t>();
    if (!fits || out < min || out > max) {
      why = std::string("\"") + key + "\" is " + v->dump().substr(0, 40) + ", not a whole number in " +
            std::to_string(min) + ".." + std::to_string(max);
      return false;
    }
    return true;
  };
  auto int32 = [&](const char* key, int32_t& out) {
    int64_t v = 0;
    if (!whole(key, INT32_MIN, INT32_MAX, v)) return false;
    out = static_cast<int32_t>(v);
    return true;
  };
  auto text = [&](const char* key, std::string& out) {
    const nlohmann::json* v = field(key);
    if (v && !v->is_string()) why = std::string("\"") + key + "\" is not a string";
    if (!v || !v->is_string()) return false;
    out = v->get<std::string>();
    return true;
  };
  auto flag = [&](const char* key, bool& out) {
    const nlohmann::json* v = field(key);
    if (v && !v->is_boolean()) why = std::string("\"") + key + "\" is not true or false";
    if (!v || !v->is_boolean()) return false;
    out = v->get<bool>();
    return true;
  };
  // The chain stops at the first field that fails, so why names that one.
  return int32("id", n.id) &&
         whole("dueTimeMs", 0, LocalNotificationService::kMaxTimeMs, n.dueTimeMs) &&
         whole("repeatIntervalMs", 0, LocalNotificationService::kMaxTimeMs, n.repeatIntervalMs) &&
         text("title", n.title) && text("message", n.message) && text("ticker", n.ticker) &&
         text("largeIcon", n.largeIcon) && text("smallIcon", n.smallIcon) && int32("color", n.color) &&
         flag("sound", n.sound) && flag("vibrate", n.vibrate) && flag("lights", n.lights) &&
         int32("executeMode", n.executeMode) && text("activity", n.activity);
}

// The first showing after `nowMs` of a repeating notification due at `dueMs`; the times
// are range-checked, but the clock is not, so nothing here may overflow.
int64_t NextRepeatAfter(int64_t dueMs, int64_t intervalMs, int64_t nowMs) {
  if (nowMs < dueMs) return dueMs;
  int64_t late = 0;
  if (__builtin_sub_overflow(nowMs, dueMs, &late)) return INT64_MAX;
  int64_t step = 0, next = 0;
  // One more than the whole intervals gone by: due at 1000, every 300, now 1700 gives 700 / 300 +
  // 1 = 3 steps, so 1900. At exactly the due time the result is one interval later. intervalMs
  // must be above zero, which DeliverDue checks before it calls.
  if (__builtin_mul_overflow(late / intervalMs + 1, intervalMs, &step) || __builtin_add_overflow(dueMs, step, &next))
    return INT64_MAX;
  return next;
}
}  // namespace

LocalNotificationService& LocalNotificationService::Instance() {
  if (!State().service) Reload();
  return *State().service;
}

void LocalNotificationService::Reload() {
  State().service = std::make_unique<LocalNotificationService>(DataFolder::File(kFileName));
}

// An installed delivery wins. The recording one is made only when needed and then kept, so later
// calls get the same object.
NotificationDelivery& LocalNotificationService::Delivery() {
  Notifications& state = State();
  if (state.installedDelivery) return *state.installedDelivery;
  if (!state.recordingDelivery) state.recordingDelivery = std::make_unique<RecordingNotificationDelivery>();
  return *state.recordingDelivery;
}

void LocalNotificationService::SetDelivery(std::unique_ptr<NotificationDelivery> delivery) {
  State().installedDelivery = std::move(delivery);
}

LocalNotificationService::LocalNotificationService(std::string filePath)
    : path_(std::move(filePath)), random_(std::random_device{}()) {
  Load();
}

LocalNotificationService::~LocalNotificationService() {
  // Answers are collected once more after the stop, so a notification the desktop took over at the
  // last moment still leaves the saved file.
  arming_.Stop();
  TakeTimerAnswers();
}

void LocalNotificationService::Load() {
  std::string text, error;
  SafeFile::ReadOutcome outcome = SafeFile::ReadStored(path_, kMaxFileBytes, text, error);
  // No file yet is the normal first start: nothing pending and no warning.
  if (outcome == SafeFile::ReadOutcome::Missing) return;
  std::vector<ScheduledNotification> read;
  if (outcome == SafeFile::ReadOutcome::Read) {
    // With exceptions turned off, broken text comes back as a discarded value, which the next
    // check catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("notifications") || !doc["notifications"].is_array())
      error = "not a notifications list";
    else
      for (const nlohmann::json& entry : doc["notifications"]) {
        ScheduledNotification n;
        // One bad entry leaves error set, so the entries read before it are dropped too and the
        // whole file is set aside below.
        if (!FromJson(entry, n, error)) break;
        read.push_back(std::move(n));
      }
  }
  if (!error.empty()) {
    std::string renameError;
    std::string aside = SafeFile::SetAside(path_, renameError);
    Log::Warning("Notifications file " + path_ + " is unreadable (" + error + "); set aside as " + aside +
                 (renameError.empty() ? "" : " (rename failed: " + renameError + ")") + ", starting with none pending");
    return;
  }
  pending_ = std::move(read);
}

// Rewrites the whole list. A failure leaves pending_ untouched and is logged once; the warning is
// ready again only after a save has worked, so a folder that stays unwritable does not fill the
// log.
void LocalNotificationService::Save() {
  nlohmann::json list = nlohmann::json::array();
  for (const ScheduledNotification& n : pending_) list.push_back(ToJson(n));
  nlohmann::json doc = {{"version", 1}, {"notifications", list}};
  std::string data = doc.dump(2) + "\n";
  std::string error;
  bool ok = SafeFile::WriteAtomically(path_, data, &error);
  saved_ = ok;
  if (!ok) {
    if (!warnedUnwritable_)
      Log::Warning("Notifications cannot be saved to " + path_ + " (" + error + "); keeping them in memory for this run");
    warnedUnwritable_ = true;
    return;
  }
  warnedUnwritable_ = false;
}

void LocalNotificationService::Schedule(const ScheduledNotification& notification) {
  if (!GrownUpSwitches::Get().invitations) {
    RemoveEverySwitchedOff();
    return;
  }
  // An id stands for one notification: scheduling it again replaces the old entry, and forgetting
  // its arming number keeps a late answer for the old one from removing the new.
  std::erase_if(pending_, [&](const ScheduledNotification& n) { return n.id == notification.id; });
  armingOf_.erase(notification.id);
  pending_.push_back(notification);
  // Kept within what Load accepts, so a saved file always reads back.
  pending_.back().dueTimeMs = std::clamp<int64_t>(notification.dueTimeMs, 0, kMaxTimeMs);
  pending_.back().repeatIntervalMs = std::clamp<int64_t>(notification.repeatIntervalMs, 0, kMaxTimeMs);
  // Every start adds one; past the cap the one due first goes (a newer one stands for it).
  while (pending_.size() > kMaxPending)
    pending_.erase(std::min_element(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
      return a.dueTimeMs < b.dueTimeMs;
    }));
  Save();
  // Repeating ones are not given to the timer; they stay in pending_ and are shown by DeliverDue.
  if (notification.repeatIntervalMs != 0) return;
  if (std::shared_ptr<NotificationTimer> timer = NotificationTimer::Installed())
    armingOf_[notification.id] = arming_.Post(std::move(timer), notification, NotificationClock::NowMs());
}

void LocalNotificationService::RemoveEverySwitchedOff() {
  // Applied once for each service object, however often Schedule is called.
  if (switchedOffApplied_) return;
  switchedOffApplied_ = true;
  size_t kept = pending_.size();
  pending_.clear();
  armingOf_.clear();
  if (kept > 0) Save();
  // Reached with an empty list as well, since the desktop may hold invitations that have already
  // left pending_.
  std::shared_ptr<NotificationTimer> timer = NotificationTimer::Installed();
  Log::Info("Notifications are switched off by the grown-ups' settings: " + std::to_string(kept) +
            " kept notification(s) removed" + (timer ? ", every invitation armed with the desktop is being stopped" : ""));
  if (timer) arming_.PostDisarm(std::move(timer));
}

void LocalNotificationService::TakeTimerAnswers() {
  bool changed = false;
  for (const TimerArming::Answer& answer : arming_.Take()) {
    if (!answer.armed) continue;  // kept, as it is already
    // The desktop holds this one now and shows it on time, so the game must not show it as
    // well; every other invitation stays as it is.
    std::erase_if(pending_, [&](const ScheduledNotification& n) {
      auto it = armingOf_.find(n.id);
      return it != armingOf_.end() && it->second == answer.number;
    });
    std::erase_if(armingOf_, [&](const auto& entry) { return entry.second == answer.number; });
    changed = true;
  }
  if (changed) Save();
}

// Waits for the armings first, so that their answers are there to be taken.
void LocalNotificationService::FinishArming() {
  arming_.WaitAll();
  TakeTimerAnswers();
}

int32_t LocalNotificationService::ScheduleWithNewId(ScheduledNotification notification) {
  // The range runs from 0 to one below the largest int32_t, so a new id is never negative.
  std::uniform_int_distribution<int32_t> pick(0, std::numeric_limits<int32_t>::max() - 1);
  auto inUse = [&](int32_t id) {
    for (const ScheduledNotification& n : pending_)
      if (n.id == id) return true;
    return false;
  };
  do notification.id = pick(random_);
  while (inUse(notification.id));
  // With invitations switched off nothing is stored, yet the id is still returned.
  Schedule(notification);
  return notification.id;
}

void LocalNotificationService::Cancel(int32_t id) {
  if (std::erase_if(pending_, [&](const ScheduledNotification& n) { return n.id == id; }) > 0) Save();
}

bool LocalNotificationService::DeliverDue(int64_t nowMs, NotificationDelivery& delivery) {
  // Once no desktop service has answered, this object stops trying; the kept notifications wait
  // for one built later.
  if (serviceMissing_ || !GrownUpSwitches::Get().invitations) return false;
  bool changed = false;
  bool inProgress = false;
  // After a long absence several one-off invitations may be due: only the newest is shown,
  // the others it stands for are dropped, so the desktop never gets a pile of them at once.
  const ScheduledNotification* newest = nullptr;
  // The >= lets the later entry win when two are due at the same time.
  for (const ScheduledNotification& n : pending_)
    if (n.dueTimeMs <= nowMs && n.repeatIntervalMs == 0 && (!newest || n.dueTimeMs >= newest->dueTimeMs)) newest = &n;
  if (newest) {
    // newest points into pending_, so the id is copied before the erase moves the elements.
    const int32_t keep = newest->id;
    size_t dropped = std::erase_if(pending_, [&](const ScheduledNotification& n) {
      return n.dueTimeMs <= nowMs && n.repeatIntervalMs == 0 && n.id != keep;
    });
    if (dropped > 0) {
      Log::Info("Notifications: " + std::to_string(dropped) + " older overdue invitation(s) dropped, the newest is shown");
      changed = true;
    }
  }
  // Delivery works on copies, because the loop below erases from and changes pending_.
  std::vector<ScheduledNotification> due;
  for (const ScheduledNotification& n : pending_)
    if (n.dueTimeMs <= nowMs) due.push_back(n);
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a.dueTimeMs < b.dueTimeMs; });
  for (const ScheduledNotification& n : due) {
    NotificationDelivery::Outcome outcome = delivery.Deliver(n);
    if (outcome == NotificationDelivery::Outcome::InProgress) {
      // Left in pending_ unchanged, so the next call offers it to the delivery again; the return
      // value tells the caller that one is still under way.
      inProgress = true;
      continue;
    }
    if (outcome == NotificationDelivery::Outcome::Unavailable) {
      Log::Warning("Notifications: no desktop notification service answered; " + std::to_string(pending_.size()) +
                   " notification(s) stay pending for a later start");
      serviceMissing_ = true;
      inProgress = false;
      break;
    }
    changed = true;
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      if (it->id != n.id) continue;
      // Skip the repeats missed while the game was closed: one showing, then the next future one.
      int64_t next = it->repeatIntervalMs > 0 ? NextRepeatAfter(it->dueTimeMs, it->repeatIntervalMs, nowMs) : INT64_MAX;
      // A one-off has INT64_MAX here, and so does a repetition whose next time overflows; both are
      // past the limit and leave the list.
      if (next <= kMaxTimeMs) {
        it->dueTimeMs = next;
      } else {
        pending_.erase(it);
      }
      // The erase invalidates the iterator, so the loop must not go on.
      break;
    }
  }
  if (changed) Save();
  return inProgress;
}
