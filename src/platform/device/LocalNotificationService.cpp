#include "platform/device/LocalNotificationService.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/device/FreedesktopNotifier.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/device/NotificationTimer.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/SafeFile.h"

namespace {
constexpr const char* kFileName = "notifications.json";

std::unique_ptr<LocalNotificationService> instance;
std::unique_ptr<NotificationDelivery> installedDelivery;
std::unique_ptr<NotificationDelivery> desktopDelivery;
std::function<int64_t()> clockOverride;

nlohmann::json ToJson(const ScheduledNotification& n) {
  return {{"id", n.id},         {"dueTimeMs", n.dueTimeMs}, {"repeatIntervalMs", n.repeatIntervalMs},
          {"title", n.title},   {"message", n.message},     {"ticker", n.ticker},
          {"largeIcon", n.largeIcon}, {"smallIcon", n.smallIcon}, {"color", n.color},
          {"sound", n.sound},   {"vibrate", n.vibrate},     {"lights", n.lights},
          {"executeMode", n.executeMode}, {"activity", n.activity}};
}

// Strict: a record with a missing or mistyped field makes the whole file count as corrupt,
// so it is set aside whole rather than saved back with pieces missing.
bool FromJson(const nlohmann::json& j, ScheduledNotification& n) {
  if (!j.is_object()) return false;
  try {
    auto int32 = [&](const char* key, int32_t& out) {
      int64_t v = j.at(key).get<int64_t>();
      if (!j.at(key).is_number_integer() || v < INT32_MIN || v > INT32_MAX) throw std::out_of_range(key);
      out = static_cast<int32_t>(v);
    };
    auto int64 = [&](const char* key, int64_t& out) {
      if (!j.at(key).is_number_integer()) throw std::out_of_range(key);
      out = j.at(key).get<int64_t>();
    };
    auto text = [&](const char* key, std::string& out) { out = j.at(key).get<std::string>(); };
    auto flag = [&](const char* key, bool& out) { out = j.at(key).get<bool>(); };
    int32("id", n.id);
    int64("dueTimeMs", n.dueTimeMs);
    int64("repeatIntervalMs", n.repeatIntervalMs);
    text("title", n.title);
    text("message", n.message);
    text("ticker", n.ticker);
    text("largeIcon", n.largeIcon);
    text("smallIcon", n.smallIcon);
    int32("color", n.color);
    flag("sound", n.sound);
    flag("vibrate", n.vibrate);
    flag("lights", n.lights);
    int32("executeMode", n.executeMode);
    text("activity", n.activity);
  } catch (const std::exception&) {
    return false;
  }
  return n.repeatIntervalMs >= 0;
}
}  // namespace

LocalNotificationService& LocalNotificationService::Instance() {
  if (!instance) instance = std::make_unique<LocalNotificationService>(DataFolder::File(kFileName));
  return *instance;
}

void LocalNotificationService::Reload() {
  instance = std::make_unique<LocalNotificationService>(DataFolder::File(kFileName));
}

NotificationDelivery& LocalNotificationService::Delivery() {
  if (installedDelivery) return *installedDelivery;
  if (!desktopDelivery) desktopDelivery = std::make_unique<FreedesktopNotifier>();
  return *desktopDelivery;
}

void LocalNotificationService::SetDelivery(std::unique_ptr<NotificationDelivery> delivery) {
  installedDelivery = std::move(delivery);
}

void LocalNotificationService::SetClock(std::function<int64_t()> clock) { clockOverride = std::move(clock); }

int64_t LocalNotificationService::NowMs() {
  if (clockOverride) return clockOverride();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalNotificationService::LocalNotificationService(std::string filePath)
    : path_(std::move(filePath)), random_(std::random_device{}()) {
  Load();
}

void LocalNotificationService::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  std::vector<ScheduledNotification> read;
  bool ok = in && !doc.is_discarded() && doc.is_object() && doc.contains("notifications") &&
            doc["notifications"].is_array();
  if (ok) {
    for (const nlohmann::json& entry : doc["notifications"]) {
      ScheduledNotification n;
      if (!FromJson(entry, n)) {
        ok = false;
        break;
      }
      read.push_back(std::move(n));
    }
  }
  if (!ok) {
    std::string error;
    std::string aside = SafeFile::SetAside(path_, error);
    Log::Warning("Notifications file " + path_ + " is unreadable; set aside as " + aside +
                 (error.empty() ? "" : " (rename failed: " + error + ")") + ", starting with none pending");
    return;
  }
  pending_ = std::move(read);
}

void LocalNotificationService::Save() {
  nlohmann::json list = nlohmann::json::array();
  for (const ScheduledNotification& n : pending_) list.push_back(ToJson(n));
  nlohmann::json doc = {{"version", 1}, {"notifications", list}};
  std::string data = doc.dump(2) + "\n";
  bool ok = SafeFile::WriteAtomically(path_, data);
  saved_ = ok;
  if (!ok) {
    if (!warnedUnwritable_)
      Log::Warning("Notifications cannot be saved to " + path_ + "; keeping them in memory for this run");
    warnedUnwritable_ = true;
    return;
  }
  warnedUnwritable_ = false;
}

void LocalNotificationService::Schedule(const ScheduledNotification& notification) {
  if (!GrownUpSwitches::Get().invitations) {
    Log::Info("Notifications are switched off by the grown-ups' settings");
    return;
  }
  std::erase_if(pending_, [&](const ScheduledNotification& n) { return n.id == notification.id; });
  if (notification.repeatIntervalMs == 0 && NotificationTimer::Current().Arm(notification, NowMs())) {
    // The desktop holds the newest invitation now and shows it on time; the older ones it
    // replaced must not pop up at a later start as well.
    std::erase_if(pending_, [](const ScheduledNotification& n) { return n.repeatIntervalMs == 0; });
    Save();
    return;
  }
  pending_.push_back(notification);
  // Every start adds one; past the cap the one due first goes (a newer one stands for it).
  while (pending_.size() > kMaxPending)
    pending_.erase(std::min_element(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
      return a.dueTimeMs < b.dueTimeMs;
    }));
  Save();
}

int32_t LocalNotificationService::ScheduleWithNewId(ScheduledNotification notification) {
  std::uniform_int_distribution<int32_t> pick(0, std::numeric_limits<int32_t>::max() - 1);
  auto inUse = [&](int32_t id) {
    for (const ScheduledNotification& n : pending_)
      if (n.id == id) return true;
    return false;
  };
  do notification.id = pick(random_);
  while (inUse(notification.id));
  Schedule(notification);
  return notification.id;
}

void LocalNotificationService::Cancel(int32_t id) {
  if (std::erase_if(pending_, [&](const ScheduledNotification& n) { return n.id == id; }) > 0) Save();
}

bool LocalNotificationService::DeliverDue(int64_t nowMs, NotificationDelivery& delivery) {
  if (serviceMissing_ || !GrownUpSwitches::Get().invitations) return false;
  bool changed = false;
  bool inProgress = false;
  // After a long absence several one-off invitations may be due: only the newest is shown,
  // the others it stands for are dropped, so the desktop never gets a pile of them at once.
  const ScheduledNotification* newest = nullptr;
  for (const ScheduledNotification& n : pending_)
    if (n.dueTimeMs <= nowMs && n.repeatIntervalMs == 0 && (!newest || n.dueTimeMs >= newest->dueTimeMs)) newest = &n;
  if (newest) {
    const int32_t keep = newest->id;
    size_t dropped = std::erase_if(pending_, [&](const ScheduledNotification& n) {
      return n.dueTimeMs <= nowMs && n.repeatIntervalMs == 0 && n.id != keep;
    });
    if (dropped > 0) {
      Log::Info("Notifications: " + std::to_string(dropped) + " older overdue invitation(s) dropped, the newest is shown");
      changed = true;
    }
  }
  std::vector<ScheduledNotification> due;
  for (const ScheduledNotification& n : pending_)
    if (n.dueTimeMs <= nowMs) due.push_back(n);
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a.dueTimeMs < b.dueTimeMs; });
  for (const ScheduledNotification& n : due) {
    NotificationDelivery::Outcome outcome = delivery.Deliver(n);
    if (outcome == NotificationDelivery::Outcome::InProgress) {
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
      if (it->repeatIntervalMs > 0) {
        // Skip the repeats missed while the game was closed: one showing, then the next future one.
        int64_t missed = (nowMs - it->dueTimeMs) / it->repeatIntervalMs + 1;
        it->dueTimeMs += missed * it->repeatIntervalMs;
      } else {
        pending_.erase(it);
      }
      break;
    }
  }
  if (changed) Save();
  return inProgress;
}
