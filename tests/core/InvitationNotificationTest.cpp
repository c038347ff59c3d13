/*
 * Checks that a waking game manager schedules one invitation due eight hours later, with a message
 * picked from a fixed list in the game's language. The fixture replaces the notification clock
 * with a member variable and simulates a game start by reloading the notification service and
 * ticking a new scene. Tests then read the service's pending list, either after another reload or
 * straight from memory. The last test calls the scheduling method directly thousands of times to
 * see how evenly the messages are picked.
 */
#include "core/InvitationNotification.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "SpokenLanguage.h"
#include "core/GameManager.h"
#include "platform/device/LocalNotificationService.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "scene/LongLivedObjects.h"

namespace {
constexpr int64_t kHourMs = 3600 * 1000;

class InvitationNotificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = DataFolder::Path();
    // The lambda reads nowMs when it is called, so a test moves the clock just by changing that
    // member.
    NotificationClock::Set([this] { return nowMs; });
  }
  // One start of the game: a fresh process reads the file, the scene's game manager wakes.
  void StartGame() {
    LocalNotificationService::Reload();
    Scene scene;
    BuildGameManager(scene);
    scene.Tick(1.0 / 60);
  }
  int64_t nowMs = 1'700'000'000'000;
  std::string folder;
};

TEST_F(InvitationNotificationTest, ThreeStartsLeaveThreePendingEachDueEightHoursAfterItsOwnStart) {
  std::vector<int64_t> starts;
  for (int i = 0; i < 3; ++i) {
    starts.push_back(nowMs);
    StartGame();
    // With 20 minutes between starts, the due times fall 8 h, 8 h 20 min and 8 h 40 min after the
    // first start, so an entry dated from the wrong start would fail.
    nowMs += 20 * 60 * 1000;
  }
  // Reloading again makes the checks cover what was stored, not what the last start left in
  // memory.
  LocalNotificationService::Reload();
  const auto& pending = LocalNotificationService::Instance().Pending();
  ASSERT_EQ(pending.size(), 3u);
  const std::vector<std::string> messages = InvitationNotification::Messages();
  std::set<int32_t> ids;
  for (size_t i = 0; i < 3; ++i) {
    const ScheduledNotification& n = pending[i];
    EXPECT_EQ(n.dueTimeMs, starts[i] + 8 * kHourMs);
    EXPECT_EQ(n.title, "Play Zestora");
    EXPECT_NE(std::find(messages.begin(), messages.end(), n.message), messages.end()) << n.message;
    EXPECT_EQ(n.ticker, n.message);
    EXPECT_EQ(n.color, 0x0099FF);
    EXPECT_EQ(n.largeIcon, "app_icon");
    EXPECT_EQ(n.smallIcon, "notify_icon_small");
    EXPECT_TRUE(n.sound && n.vibrate && n.lights);
    EXPECT_EQ(n.repeatIntervalMs, 0);
    EXPECT_GE(n.id, 0);
    ids.insert(n.id);
  }
  EXPECT_EQ(ids.size(), 3u);
}

TEST_F(InvitationNotificationTest, ADuplicateGameManagerSchedulesOneMore) {
  Scene scene;
  BuildGameManager(scene);
  BuildGameManager(scene);
  scene.Tick(1.0 / 60);
  // The second manager counts too: waking is enough to schedule, even for an object that removes
  // itself as a duplicate.
  EXPECT_EQ(LocalNotificationService::Instance().Pending().size(), 2u);
}

TEST_F(InvitationNotificationTest, TheMessagesAreInTheirFixedOrder) {
  EXPECT_EQ(InvitationNotification::Messages(),
            (std::vector<std::string>{"Play Zestora to show your creativity",
                                      "New categories waiting just for you, play Play Zestora now!",
                                      "Select from range of colors. Play Play Zestora now!"}));
}

// The invitation reaches the desktop in the game's language, title included.
TEST_F(InvitationNotificationTest, TheInvitationSpeaksTheGameLanguage) {
  SpokenLanguage turkish("tr_TR.UTF-8");
  ASSERT_EQ(turkish.used, "tr");
  EXPECT_EQ(InvitationNotification::Messages(),
            (std::vector<std::string>{"Zestora oyna, yaratıcılığını göster",
                                      "Yeni kategoriler seni bekliyor, hemen Zestora oyna!",
                                      "Bir sürü renk arasından seç. Hemen Zestora oyna!"}));
  const ScheduledNotification n = InvitationNotification::Make(InvitationNotification::Messages()[1], 0);
  EXPECT_EQ(n.title, "Zestora oyna");
  EXPECT_EQ(n.message, "Yeni kategoriler seni bekliyor, hemen Zestora oyna!");
}

TEST_F(InvitationNotificationTest, OverManyStartsEachMessageIsPickedAboutEquallyOften) {
  // Keep the notifications in memory only: a folder that cannot hold files (under a plain file),
  // so thousands of starts cost no disk writes. The service warns once and keeps going.
  std::filesystem::path blocker = std::filesystem::path(folder) / "not-a-folder";
  // A regular file cannot have children, so the data path below it can be neither created nor
  // written.
  std::ofstream(blocker) << "x";
  DataFolder::SetOverride((blocker / "data").string());
  LocalNotificationService::Reload();
  InvitationNotification::Random().seed(20240611);

  constexpr int kStarts = 3000;
  std::map<std::string, int> picked;
  Scene scene;
  // The scene is empty, so asking for the instance creates the manager; the scene therefore has to
  // exist before this line.
  GameManager* manager = GameManager::Instance();
  ASSERT_NE(manager, nullptr);
  LocalNotificationService& service = LocalNotificationService::Instance();
  // The manager's own start scheduled one already.
  while (!service.Pending().empty()) service.Cancel(service.Pending().front().id);
  for (int i = 0; i < kStarts; ++i) {
    manager->ScheduleLocalNotification();
    ASSERT_EQ(service.Pending().size(), 1u);
    picked[service.Pending().back().message]++;
    // Cancelling after each round keeps the list at one entry, so back() is the invitation just
    // scheduled.
    service.Cancel(service.Pending().back().id);
  }
  EXPECT_FALSE(service.Saved());
  ASSERT_EQ(picked.size(), 3u);
  // 1000 expected each, standard deviation about 26: a bound of 150 is loose, and the seed fixes it.
  for (const auto& [message, count] : picked) EXPECT_NEAR(count, kStarts / 3, 150) << message;
  std::filesystem::remove(blocker);
}
}  // namespace
