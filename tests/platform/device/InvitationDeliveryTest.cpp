#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/device/GrownUpSwitches.h"
#include "platform/device/LocalNotificationService.h"
#include "platform/device/NotificationTimer.h"
#include "platform/linux/SystemdUserTimer.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {
namespace fs = std::filesystem;
constexpr int64_t kHour = 3600 * 1000;
constexpr int64_t kStart = 1'798'000'000'000;  // 2026-12-23 04:26:40 UTC

class CountingDelivery : public NotificationDelivery {
 public:
  int shown = 0;
  Outcome Deliver(const ScheduledNotification&) override {
    ++shown;
    return Outcome::Delivered;
  }
};

// A timer that answers only when the test lets it, and writes down what it armed in order.
struct Gate {
  std::mutex mutex;
  std::condition_variable opened;
  size_t answers = 0;  // let through so far
  size_t arriving = 0;  // armings that reached the gate
  std::vector<int32_t> armed;
  void Release(size_t count = 1) {
    std::lock_guard lock(mutex);
    answers += count;
    opened.notify_all();
  }
  std::vector<int32_t> Armed() {
    std::lock_guard lock(mutex);
    return armed;
  }
  void WaitForArriving(size_t count) {
    std::unique_lock lock(mutex);
    opened.wait(lock, [&] { return arriving >= count; });
  }
};
class GatedTimer : public NotificationTimer {
 public:
  explicit GatedTimer(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
  bool Arm(const ScheduledNotification& n, int64_t) override {
    std::unique_lock lock(gate_->mutex);
    ++gate_->arriving;
    gate_->opened.notify_all();
    gate_->opened.wait(lock, [&] { return gate_->answers > gate_->armed.size(); });
    gate_->armed.push_back(n.id);
    return true;
  }
  bool DisarmAll() override { return true; }

 private:
  std::shared_ptr<Gate> gate_;
};

std::vector<int32_t> Ids(const std::vector<ScheduledNotification>& list) {
  std::vector<int32_t> ids;
  for (const ScheduledNotification& n : list) ids.push_back(n.id);
  return ids;
}

// Starts of the game against one data folder, with stand-in helper programs on PATH that
// write down how they were called.
class InvitationDeliveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zestora-invite-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", ((dir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
    NotificationClock::Set([] { return kStart; });
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(dir);
  }
  void Helper(const std::string& name, const std::string& body) {
    fs::path p = dir / "bin" / name;
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    chmod(p.c_str(), 0755);
  }
  // One line per call, arguments joined by '|'.
  void RecordingHelper(const std::string& name, int exitCode = 0) {
    Helper(name, "printf '%s|' \"$@\" >> \"" + (dir / (name + ".calls")).string() + "\"; echo >> \"" +
                     (dir / (name + ".calls")).string() + "\"; exit " + std::to_string(exitCode));
  }
  std::vector<std::string> Calls(const std::string& name) {
    std::ifstream in(dir / (name + ".calls"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // One start: the game schedules its invitation 8 hours ahead.
  void Start(LocalNotificationService& service, int64_t now, int32_t id) {
    ScheduledNotification n;
    n.id = id;
    n.dueTimeMs = now + 8 * kHour;
    n.title = "Play Zestora";
    n.message = "Play Zestora to show your creativity";
    service.Schedule(n);
  }
  std::string File() const { return (dir / "notifications.json").string(); }
  fs::path dir;
  std::string oldPath;
};

TEST_F(InvitationDeliveryTest, TheSessionTimerGetsTheDueTimeAndTheWholeNotifySendCall) {
  RecordingHelper("systemd-run");
  RecordingHelper("systemctl");
  RecordingHelper("notify-send");
  NotificationTimer::SetCurrent(std::make_unique<SystemdUserTimer>());
  LocalNotificationService service(File());
  Start(service, kStart, 7);
  service.FinishArming();

  std::vector<std::string> runs = Calls("systemd-run");
  ASSERT_EQ(runs.size(), 1u);
  const std::string& run = runs[0];
  EXPECT_EQ(run.rfind("--user|--quiet|--collect|--unit=zestora-invitation-1798028800-7|"
                      "--on-calendar=2026-12-23 12:26:40 UTC|", 0),
            0u)
      << run;
  EXPECT_NE(run.find("|" + (dir / "bin" / "notify-send").string() + "|--app-name=Zestora|"), std::string::npos) << run;
  EXPECT_NE(run.find("|--hint=string:desktop-entry:org.zestora.Zestora|"), std::string::npos) << run;
  EXPECT_NE(run.find("|--|Play Zestora|Play Zestora to show your creativity|"), std::string::npos) << run;
  EXPECT_TRUE(service.Pending().empty()) << "the desktop holds it; the game must not show it again";
  EXPECT_TRUE(Calls("notify-send").empty()) << "shown now instead of at its time";

  // The next start arms one more under a name of its own; the earlier one is never stopped.
  Start(service, kStart + kHour, 8);
  service.FinishArming();
  EXPECT_TRUE(Calls("systemctl").empty());
  ASSERT_EQ(Calls("systemd-run").size(), 2u);
  EXPECT_NE(Calls("systemd-run")[1].find("--unit=zestora-invitation-1798032400-8|--on-calendar=2026-12-23 13:26:40 UTC"),
            std::string::npos);
}

// Three starts leave three armed timers; a start with invitations switched off takes back
// every one of them and every invitation kept in the file, in one log line.
TEST_F(InvitationDeliveryTest, SwitchingInvitationsOffTakesBackEveryArmedAndKeptOne) {
  RecordingHelper("systemd-run");
  RecordingHelper("systemctl");
  RecordingHelper("notify-send");
  NotificationTimer::SetCurrent(std::make_unique<SystemdUserTimer>());
  for (int i = 0; i < 3; ++i) {
    LocalNotificationService service(File());
    Start(service, kStart + i * kHour, 10 + i);
    service.FinishArming();
  }
  ASSERT_EQ(Calls("systemd-run").size(), 3u);
  EXPECT_TRUE(Calls("systemctl").empty()) << "no timer is stopped while invitations are on";
  {
    // One more kept in the file (its start found no session manager).
    NotificationTimer::SetCurrent(nullptr);
    LocalNotificationService service(File());
    Start(service, kStart + 3 * kHour, 13);
    ASSERT_EQ(service.Pending().size(), 1u);
  }
  NotificationTimer::SetCurrent(std::make_unique<SystemdUserTimer>());
  GrownUpSwitches::Set({.invitations = false});
  Log::Clear();
  {
    LocalNotificationService service(File());
    Start(service, kStart + 4 * kHour, 14);
    service.FinishArming();
    EXPECT_TRUE(service.Pending().empty());
  }
  EXPECT_EQ(Calls("systemctl"), std::vector<std::string>{"--user|stop|zestora-invitation*.timer|"});
  EXPECT_EQ(Calls("systemd-run").size(), 3u) << "nothing armed while switched off";
  EXPECT_TRUE(LocalNotificationService(File()).Pending().empty());
  EXPECT_EQ(Log::Count("Notifications are switched off by the grown-ups' settings: 1 kept notification(s) removed, "
                       "every invitation armed with the desktop is being stopped",
                       LogLevel::Info),
            1);
  GrownUpSwitches::Set({});
}

// Without a session manager (systemd-run missing or refusing) the game keeps the invitation
// and shows it at a later start, as before.
TEST_F(InvitationDeliveryTest, WithoutASessionTimerTheGameKeepsIt) {
  for (bool installed : {false, true}) {
    fs::remove(File());
    if (installed) RecordingHelper("systemd-run", 1);
    RecordingHelper("notify-send");
    RecordingHelper("systemctl");
    // Only our stand-ins (their shell comes by its full path): the machine's own systemd-run stays out.
    setenv("PATH", (dir / "bin").c_str(), 1);
    NotificationTimer::SetCurrent(std::make_unique<SystemdUserTimer>());
    LocalNotificationService service(File());
    Start(service, kStart, 7);
    service.FinishArming();
    ASSERT_EQ(service.Pending().size(), 1u) << installed;
    EXPECT_EQ(service.Pending()[0].dueTimeMs, kStart + 8 * kHour);
  }
  EXPECT_EQ(Log::Count("systemd-run is missing (Debian package systemd)", LogLevel::Warning), 1);
  EXPECT_EQ(Log::Count("took no timer", LogLevel::Warning), 1);
}

// A session manager that takes its time (here: until the test opens the gate) does not hold
// up the start; the invitation stays in the file until the answer, which is applied later.
TEST_F(InvitationDeliveryTest, ASlowSessionTimerAnswersAfterTheStart) {
  const std::string gate = (dir / "gate").string();
  for (int exitCode : {0, 1}) {
    SCOPED_TRACE(exitCode);
    fs::remove(gate);
    fs::remove(File());
    Log::Clear();
    RecordingHelper("systemctl");
    RecordingHelper("notify-send");
    Helper("systemd-run", "while [ ! -e \"" + gate + "\" ]; do sleep 0.01; done; exit " + std::to_string(exitCode));
    NotificationTimer::SetCurrent(std::make_unique<SystemdUserTimer>());
    LocalNotificationService service(File());
    Start(service, kStart, 7);
    EXPECT_EQ(Ids(service.Pending()), std::vector<int32_t>{7});
    EXPECT_EQ(Ids(LocalNotificationService(File()).Pending()), std::vector<int32_t>{7}) << "a kill now loses it";
    service.TakeTimerAnswers();
    EXPECT_EQ(service.Pending().size(), 1u) << "applied before the timer answered";

    std::ofstream(gate).put('x');
    service.FinishArming();
    size_t kept = exitCode == 0 ? 0 : 1;
    EXPECT_EQ(service.Pending().size(), kept);
    EXPECT_EQ(LocalNotificationService(File()).Pending().size(), kept);
    EXPECT_EQ(Log::Count("the desktop shows the invitation at 2026-12-23 12:26:40 UTC", LogLevel::Info), 1 - int(kept));
    EXPECT_EQ(Log::Count("took no timer", LogLevel::Warning), int(kept));
  }
}

// Two starts in quick succession: the timer arms them in order, and the first one's answer
// drops only what it stands for, not the newer invitation still on its way.
TEST_F(InvitationDeliveryTest, QuickSchedulesArmInOrderAndTheNewestWins) {
  auto gate = std::make_shared<Gate>();
  NotificationTimer::SetCurrent(std::make_unique<GatedTimer>(gate));
  LocalNotificationService service(File());
  Start(service, kStart, 1);
  Start(service, kStart, 2);
  EXPECT_EQ(Ids(service.Pending()), (std::vector<int32_t>{1, 2}));

  gate->Release();
  for (int i = 0; i < 1000 && service.Pending().size() == 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    service.TakeTimerAnswers();
  }
  EXPECT_EQ(gate->Armed(), std::vector<int32_t>{1});
  EXPECT_EQ(Ids(service.Pending()), std::vector<int32_t>{2});
  EXPECT_EQ(Ids(LocalNotificationService(File()).Pending()), std::vector<int32_t>{2});

  gate->Release();
  service.FinishArming();
  EXPECT_EQ(gate->Armed(), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(service.Pending().empty());
  EXPECT_TRUE(LocalNotificationService(File()).Pending().empty());
}

// The run ends with an arming under way and one queued behind it: the first is finished and
// applied, the second given up and kept for a later start, and no thread outlives the reset.
TEST_F(InvitationDeliveryTest, TheEndOfARunFinishesTheArmingUnderWay) {
  auto gate = std::make_shared<Gate>();
  NotificationTimer::SetCurrent(std::make_unique<GatedTimer>(gate));
  LocalNotificationService& service = LocalNotificationService::Instance();
  const std::string file = service.FilePath();
  Start(service, kStart, 1);
  Start(service, kStart, 2);
  gate->WaitForArriving(1);  // on a loaded machine the worker may not have taken the first yet
  std::thread answer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    gate->Release(2);
  });
  ProcessState::Reset();
  answer.join();
  EXPECT_EQ(gate->Armed(), std::vector<int32_t>{1});
  EXPECT_EQ(Ids(LocalNotificationService(file).Pending()), std::vector<int32_t>{2});
  fs::remove(file);
}

// Three starts within an hour, then a start the next day: one invitation shows, not three.
TEST_F(InvitationDeliveryTest, ThreeOverdueInvitationsShowOnce) {
  for (int i = 0; i < 3; ++i) {
    LocalNotificationService service(File());
    Start(service, kStart + i * 20 * 60 * 1000, 100 + i);
  }
  LocalNotificationService next(File());
  EXPECT_EQ(next.Pending().size(), 3u) << "one kept per start";
  CountingDelivery delivery;
  next.DeliverDue(kStart + 24 * kHour, delivery);
  next.DeliverDue(kStart + 24 * kHour + 1000, delivery);
  EXPECT_EQ(delivery.shown, 1);
  EXPECT_TRUE(LocalNotificationService(File()).Pending().empty());
}

TEST_F(InvitationDeliveryTest, ThePendingFileStaysBoundedOverManyStarts) {
  for (int i = 0; i < 200; ++i) {
    LocalNotificationService service(File());
    Start(service, kStart + i * 60 * 1000, 1000 + i);
  }
  LocalNotificationService last(File());
  ASSERT_EQ(last.Pending().size(), LocalNotificationService::kMaxPending);
  int64_t earliest = last.Pending()[0].dueTimeMs;
  for (const ScheduledNotification& n : last.Pending()) earliest = std::min(earliest, n.dueTimeMs);
  EXPECT_EQ(earliest, kStart + int64_t(200 - LocalNotificationService::kMaxPending) * 60 * 1000 + 8 * kHour)
      << "the newest ones are kept";
  EXPECT_LT(fs::file_size(File()), 16 * 1024u);
}

TEST_F(InvitationDeliveryTest, SwitchedOffInvitationsAreNeitherKeptNorShown) {
  LocalNotificationService service(File());
  Start(service, kStart, 1);
  GrownUpSwitches::Set({.invitations = false});
  Start(service, kStart, 2);
  CountingDelivery delivery;
  service.DeliverDue(kStart + 24 * kHour, delivery);
  GrownUpSwitches::Set({});
  EXPECT_EQ(delivery.shown, 0);
  EXPECT_TRUE(service.Pending().empty()) << "the one kept before the switch went off is gone too";
  EXPECT_TRUE(LocalNotificationService(File()).Pending().empty());
}
}  // namespace
