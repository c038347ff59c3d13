/*
 * Checks a store of scheduled notifications mainly through its file: what one service saves, a
 * second one opened on the same path must find again, and a file that cannot be read must be moved
 * aside and not lost. Delivery is driven by hand: the tests pass the current time to DeliverDue
 * and a scripted answerer plays the desktop, so results do not hang on real time. The bridge tests
 * start one layer higher, sending boxed argument lists by method name and then looking at the
 * shared service instance, with the data folder and the clock replaced beforehand.
 */
#include "platform/device/LocalNotificationService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "platform/device/DesktopNotificationBridge.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

namespace {
namespace fs = std::filesystem;

// Plays the desktop. With a script of two InProgress answers, the first two calls record nothing
// and the third, past the end of the script, is Delivered and recorded. So asked counts attempts,
// while delivered holds only what was really shown, in order.
class RecordingDelivery : public NotificationDelivery {
 public:
  std::vector<ScheduledNotification> delivered;
  std::vector<Outcome> script;  // answers in turn; Delivered once it runs out
  int asked = 0;
  Outcome Deliver(const ScheduledNotification& n) override {
    Outcome o = asked < int(script.size()) ? script[size_t(asked)] : Outcome::Delivered;
    // Refused attempts count too, which lets a test prove that the service stopped asking.
    ++asked;
    if (o == Outcome::Delivered) delivered.push_back(n);
    return o;
  }
};

class LocalNotificationServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zestora-notify-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An aborted run may have left a notifications.json here, and the service would load it as its
    // starting state.
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "notifications.json").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // The message and ticker are built from the id, so comparing whole notes also catches fields
  // mixed up between two of them. A repeat of 0 makes a note that is shown once.
  static ScheduledNotification Note(int32_t id, int64_t due, int64_t repeat = 0) {
    ScheduledNotification n;
    n.id = id;
    n.dueTimeMs = due;
    n.repeatIntervalMs = repeat;
    n.title = "Play Zestora";
    n.message = "message " + std::to_string(id);
    n.ticker = n.message;
    n.largeIcon = "app_icon";
    n.smallIcon = "notify_icon_small";
    n.color = 0x0099FF;
    n.vibrate = false;
    n.executeMode = 2;
    n.activity = "act";
    return n;
  }
  // Matches only the ".corrupt-" part, so the rest of the new name may vary. Directory order is
  // unspecified, so check that there is exactly one result before relying on element 0.
  std::vector<fs::path> SetAside() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(e.path());
    return found;
  }

  fs::path dir;
  std::string file;
};

TEST_F(LocalNotificationServiceTest, EverythingScheduledIsKeptInTheFileAndReadBackWhole) {
  {
    // The inner block ends this service before the second one opens the file, so the list below
    // can only come from what was written to disk.
    LocalNotificationService service(file);
    service.Schedule(Note(1, 1000));
    service.Schedule(Note(2, 2000, 500));
    service.Schedule(Note(1, 3000));  // the same id replaces
    service.Cancel(2);
    service.Schedule(Note(3, 4000));
    EXPECT_TRUE(service.Saved());
  }
  LocalNotificationService again(file);
  // Id 1 appears once with its later time, id 2 is gone, and id 3, scheduled after the cancel, was
  // saved as well.
  EXPECT_EQ(again.Pending(), (std::vector<ScheduledNotification>{Note(1, 3000), Note(3, 4000)}));
  EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(LocalNotificationServiceTest, NewIdsAreRandomNonNegativeAndUnique) {
  LocalNotificationService service(file);
  std::set<int32_t> ids;
  // The id of -1 passed in is replaced by the service. A set drops duplicates, so 50 entries prove
  // that 50 different ids were given out.
  for (int i = 0; i < 50; ++i) ids.insert(service.ScheduleWithNewId(Note(-1, 0)));
  EXPECT_EQ(ids.size(), 50u);
  // A set is sorted, so checking its first and last element bounds all the ids: from 0 to
  // 2147483646.
  EXPECT_GE(*ids.begin(), 0);
  EXPECT_LT(*ids.rbegin(), 2147483647);
}

TEST_F(LocalNotificationServiceTest, ACorruptFileIsSetAsideWithOneWarningAndTheServiceKeepsWorking) {
  // The texts fail at different depths: no JSON at all, an array at the top, an entry without most
  // of its fields, and an id of the wrong type.
  const char* contents[] = {"{ not json", "[1, 2]", R"({"notifications": [{"id": 1}]})",
                            R"({"notifications": [{"id": "seven", "dueTimeMs": 1}]})"};
  for (const char* text : contents) {
    SCOPED_TRACE(text);
    // Files set aside in the previous round would otherwise be counted in this one, and the check
    // for exactly one would fail.
    for (const fs::path& p : SetAside()) fs::remove(p);
    std::ofstream(file) << text;
    Log::Clear();
    LocalNotificationService service(file);
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_EQ(Log::Count("Notifications file", LogLevel::Warning), 1);
    ASSERT_EQ(SetAside().size(), 1u);
    std::ifstream aside(SetAside()[0]);
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, text);  // set aside, not lost
    // The old file has been moved away, so its name is free again and the next save must produce a
    // file that loads.
    service.Schedule(Note(5, 10));
    EXPECT_EQ(LocalNotificationService(file).Pending().size(), 1u);
    fs::remove(file);
  }
}

TEST_F(LocalNotificationServiceTest, AnUnwritableFolderWarnsOnceAndKeepsNotificationsInMemory) {
  // A plain file used as a folder makes every write below it fail, even for root, which removing
  // permission bits would not ensure.
  std::ofstream(dir / "plain-file") << "x";
  LocalNotificationService service((dir / "plain-file" / "notifications.json").string());
  service.Schedule(Note(1, 10));
  service.Schedule(Note(2, 20));
  EXPECT_FALSE(service.Saved());
  EXPECT_EQ(service.Pending().size(), 2u);
  // Both Schedule calls try to save and fail, but the log gets one line and not one per change.
  EXPECT_EQ(Log::Count("cannot be saved", LogLevel::Warning), 1);
}

// Of several overdue invitations only the newest is shown and the rest are dropped; a
// repeating one still comes, and what is not due yet waits.
TEST_F(LocalNotificationServiceTest, OfTheOverdueOnesOnlyTheNewestIsShownOthersWait) {
  LocalNotificationService service(file);
  service.Schedule(Note(1, 5000));
  service.Schedule(Note(2, 900));
  service.Schedule(Note(3, 1000));
  service.Schedule(Note(4, 800));
  service.Schedule(Note(5, 700, 10000));
  RecordingDelivery delivery;
  // At 1000 the one-time notes 2, 3 and 4 are overdue; a due time equal to now counts. Note 3 is
  // the newest of them, so 2 and 4 are dropped. Note 5 repeats and is not part of that choice. The
  // result is false because no delivery is still in progress.
  EXPECT_FALSE(service.DeliverDue(1000, delivery));
  ASSERT_EQ(delivery.delivered.size(), 2u);
  EXPECT_EQ(delivery.delivered[0].id, 5);
  EXPECT_EQ(delivery.delivered[1].id, 3);
  EXPECT_EQ(Log::Count("2 older overdue invitation(s) dropped", LogLevel::Info), 1);
  // Left are note 1, not yet due, and note 5, whose next time is 700 + 10000 = 10700. Reading
  // through a new service shows that the drops were saved too.
  ASSERT_EQ(LocalNotificationService(file).Pending().size(), 2u);
  EXPECT_EQ(LocalNotificationService(file).Pending()[0], Note(1, 5000));
}

TEST_F(LocalNotificationServiceTest, ARepeatingOneMovesToItsNextTimeAfterNowShowingOnceForMissedRepeats) {
  LocalNotificationService service(file);
  service.Schedule(Note(1, 1000, 600));
  RecordingDelivery delivery;
  service.DeliverDue(3000, delivery);  // due at 1000, 1600, 2200, 2800: shown once
  EXPECT_EQ(delivery.delivered.size(), 1u);
  ASSERT_EQ(service.Pending().size(), 1u);
  // The next time keeps to the original rhythm: 1000 + 4 * 600 = 3400, the first step after 3000,
  // and not 3000 + 600. One millisecond earlier, at 3399, nothing may be shown.
  EXPECT_EQ(service.Pending()[0].dueTimeMs, 3400);
  service.DeliverDue(3399, delivery);
  EXPECT_EQ(delivery.delivered.size(), 1u);
}

TEST_F(LocalNotificationServiceTest, WithNoNotificationServiceOneLineIsLoggedAndEverythingStays) {
  LocalNotificationService service(file);
  service.Schedule(Note(1, 10));
  service.Schedule(Note(2, 20));
  RecordingDelivery delivery;
  // Only the first answer is scripted. A second attempt would be answered Delivered and would
  // raise asked to 2, so it could not go unnoticed.
  delivery.script = {NotificationDelivery::Outcome::Unavailable};
  service.DeliverDue(100, delivery);
  service.DeliverDue(200, delivery);  // no more tries in this run
  EXPECT_EQ(delivery.asked, 1);
  EXPECT_EQ(Log::Count("no desktop notification service", LogLevel::Warning), 1);
  // Note 1 is dropped as the older overdue one although nothing was shown. Note 2 stays in the
  // file, so a later run can still deliver it.
  ASSERT_EQ(LocalNotificationService(file).Pending().size(), 1u) << "the newest stands for both";
  EXPECT_EQ(LocalNotificationService(file).Pending()[0].id, 2);
}

TEST_F(LocalNotificationServiceTest, ADeliveryInProgressIsAskedAgainUntilItIsDone) {
  LocalNotificationService service(file);
  service.Schedule(Note(1, 10));
  RecordingDelivery delivery;
  delivery.script = {NotificationDelivery::Outcome::InProgress, NotificationDelivery::Outcome::InProgress};
  // True tells the caller that a delivery is under way and DeliverDue has to be called again. The
  // note stays pending until the answer is Delivered, which here is the third one, past the end of
  // the script.
  EXPECT_TRUE(service.DeliverDue(100, delivery));
  EXPECT_TRUE(service.DeliverDue(100, delivery));
  EXPECT_EQ(service.Pending().size(), 1u);
  EXPECT_FALSE(service.DeliverDue(100, delivery));
  EXPECT_TRUE(service.Pending().empty());
}

// Reuses the temporary folder of the base fixture as the data folder and stops the clock at
// 1,000,000 ms, so a due time worked out from a delay can be compared exactly.
class DesktopNotificationBridgeTest : public LocalNotificationServiceTest {
 protected:
  void SetUp() override {
    // Has to run first, since it sets dir, which the next line hands on.
    LocalNotificationServiceTest::SetUp();
    DataFolder::SetOverride(dir.string());
    NotificationClock::Set([] { return int64_t{1'000'000}; });
  }
  NotificationBridge* Bridge() { return NotificationBridge::FindClass(DesktopNotificationBridge::CLASS_NAME); }
};

TEST_F(DesktopNotificationBridgeTest, TheThreeCallsMapOntoTheService) {
  ASSERT_NE(Bridge(), nullptr);
  // Flags travel as int32 and the delay as int64. The flags are 1, 0, 1 here and 0, 1, 0 in the
  // repeating call, so swapped neighbours would show. The repeating call carries its interval
  // after the texts and has no execute mode before the last string.
  Bridge()->CallStatic("SetNotification", {int32_t{4}, int64_t{150000}, std::string("T"), std::string("M"),
                                           std::string("Tick"), int32_t{1}, int32_t{0}, int32_t{1},
                                           std::string("app_icon"), std::string("notify_icon_small"),
                                           int32_t{0x0099FF}, int32_t{1}, std::string("act")});
  Bridge()->CallStatic("SetRepeatingNotification",
                       {int32_t{5}, int64_t{1000}, std::string("T2"), std::string("M2"), std::string("M2"),
                        int64_t{3600000}, int32_t{0}, int32_t{1}, int32_t{0}, std::string("app_icon"),
                        std::string("notify_icon_small"), int32_t{0xFF0000}, std::string("act")});
  const auto& pending = LocalNotificationService::Instance().Pending();
  ASSERT_EQ(pending.size(), 2u);
  ScheduledNotification once = pending[0];
  EXPECT_EQ(once.id, 4);
  // The call gives a delay, while the service stores a point in time: the stopped clock plus
  // 150000.
  EXPECT_EQ(once.dueTimeMs, 1'000'000 + 150000);
  EXPECT_EQ(once.ticker, "Tick");
  EXPECT_TRUE(once.sound && !once.vibrate && once.lights);
  EXPECT_EQ(once.color, 0x0099FF);
  EXPECT_EQ(once.executeMode, 1);
  EXPECT_EQ(once.repeatIntervalMs, 0);
  EXPECT_EQ(pending[1].repeatIntervalMs, 3600000);
  EXPECT_EQ(pending[1].dueTimeMs, 1'001'000);
  EXPECT_TRUE(!pending[1].sound && pending[1].vibrate && !pending[1].lights);

  Bridge()->CallStatic("CancelNotification", {int32_t{4}});
  ASSERT_EQ(LocalNotificationService::Instance().Pending().size(), 1u);
  EXPECT_EQ(LocalNotificationService::Instance().Pending()[0].id, 5);
}

TEST_F(DesktopNotificationBridgeTest, CallsWithTheWrongArgumentsAreIgnoredWithAWarning) {
  struct Case {
    const char* method;
    std::vector<BoxedValue> args;
  };
  // Boxed types are part of the signature: a number of the right value but the wrong width is
  // refused, not converted. An unknown method name is treated like bad arguments, with a warning
  // and no failure.
  const Case cases[] = {
      {"SetNotification", {int32_t{1}, int32_t{150000}}},  // too few
      {"SetNotification",  // delay boxed as int32 instead of int64
       {int32_t{1}, int32_t{5}, std::string("T"), std::string("M"), std::string("M"), int32_t{1}, int32_t{1},
        int32_t{1}, std::string("a"), std::string("b"), int32_t{0}, int32_t{0}, std::string("act")}},
      {"SetRepeatingNotification",  // a repeat every millisecond would flood the desktop
       {int32_t{1}, int64_t{0}, std::string("T"), std::string("M"), std::string("M"), int64_t{1}, int32_t{1},
        int32_t{1}, int32_t{1}, std::string("a"), std::string("b"), int32_t{0}, std::string("act")}},
      {"CancelNotification", {std::string("1")}},
      {"Launch", {}},
  };
  for (const Case& c : cases) {
    Log::Clear();
    Bridge()->CallStatic(c.method, c.args);
    EXPECT_EQ(Log::Count("Notification bridge: ignored call", LogLevel::Warning), 1) << c.method;
  }
  // One look after the loop is enough, because a notification accepted in an earlier round would
  // still be pending.
  EXPECT_TRUE(LocalNotificationService::Instance().Pending().empty());
}
// Stored times, intervals and ids out of range are refused before any arithmetic or
// conversion: the file is set aside with one warning naming the field.
TEST_F(LocalNotificationServiceTest, OutOfRangeNumbersSetTheFileAsideNamingTheField) {
  // Returns a valid file with one value replaced. The swap is done in the text because a number
  // such as 99999999999999999999 would not survive as an integer inside a json object. For "id"
  // and "1e30", the text "id":1 becomes "id":1e30.
  auto entry = [](const std::string& field, const std::string& value) {
    nlohmann::json good = {{"id", 1}, {"dueTimeMs", 1000}, {"repeatIntervalMs", 0}, {"title", "t"},
                           {"message", "m"}, {"ticker", "t"}, {"largeIcon", "i"}, {"smallIcon", "s"},
                           {"color", 0}, {"sound", true}, {"vibrate", true}, {"lights", true},
                           {"executeMode", 0}, {"activity", "a"}};
    std::string text = nlohmann::json{{"version", 1}, {"notifications", {good}}}.dump();
    // The quotes and the colon make sure that a whole key is found, and not the same letters
    // inside another name or value.
    std::string key = "\"" + field + "\":";
    size_t at = text.find(key) + key.size();
    // Keys are written in sorted order, so a value ends at a comma or, for the last key, at a
    // brace. This works only while no value in the template contains either character.
    size_t end = text.find_first_of(",}", at);
    return text.substr(0, at) + value + text.substr(end);
  };
  // The limits are met from several sides: 18446744073709551615 fits only an unsigned 64-bit
  // number, 2147483648 is one above the largest int32, and 9223372036854775807 fits its type but
  // lies above the largest time allowed. The last two cases have the wrong type.
  struct Case {
    const char* field;
    const char* value;
  } cases[] = {
      {"repeatIntervalMs", "9223372036854775807"}, {"dueTimeMs", "-9223372036854775808"},
      {"dueTimeMs", "18446744073709551615"},       {"id", "1e30"},
      {"id", "99999999999999999999"},              {"id", "2147483648"},
      {"repeatIntervalMs", "-1"},                  {"color", "\"red\""},
      {"sound", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    for (const fs::path& p : SetAside()) fs::remove(p);
    std::ofstream(file) << entry(c.field, c.value);
    Log::Clear();
    LocalNotificationService service(file);
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_EQ(Log::Count("", LogLevel::Warning), 1);
    EXPECT_EQ(Log::Count(std::string("\"") + c.field + "\" is", LogLevel::Warning), 1);
    EXPECT_EQ(SetAside().size(), 1u);
  }
  std::ofstream(file) << entry("id", "7");
  EXPECT_EQ(LocalNotificationService(file).Pending().size(), 1u) << "the template itself is valid";
}

// The largest stored values and any clock reading move a repeat on without overflowing (the
// sanitizer build aborts on an overflow); one whose next time lies past the year 9999 ends.
TEST_F(LocalNotificationServiceTest, RepeatArithmeticCannotOverflow) {
  const int64_t max = LocalNotificationService::kMaxTimeMs;
  LocalNotificationService service(file);
  service.Schedule(Note(1, 0, max));
  // Going on in single steps of 1 ms from here to INT64_MAX would practically never end, so the
  // next time has to be calculated directly.
  service.Schedule(Note(2, max, 1));
  service.Schedule(Note(3, 1000, 9223372036854775807));  // clamped on the way in
  RecordingDelivery delivery;
  service.DeliverDue(INT64_MAX, delivery);
  // All three repeat, so none is dropped as an older overdue one. Each is shown once and then
  // ends, because its next time would lie beyond the limit.
  EXPECT_EQ(delivery.delivered.size(), 3u);
  EXPECT_TRUE(service.Pending().empty());
  EXPECT_TRUE(LocalNotificationService(file).Pending().empty());

  service.Schedule(Note(4, 1000, max / 2));
  service.DeliverDue(2000, delivery);
  ASSERT_EQ(service.Pending().size(), 1u);
  EXPECT_EQ(service.Pending()[0].dueTimeMs, 1000 + max / 2);
  service.DeliverDue(INT64_MIN, delivery);  // a clock far in the past shows nothing
  // Three from the first round and note 4 make four; the look at INT64_MIN added none.
  EXPECT_EQ(delivery.delivered.size(), 4u);
}

// A FIFO at notifications.json is set aside at once; start-up never waits for a writer.
TEST_F(LocalNotificationServiceTest, AFifoIsSetAsideWithoutWaiting) {
  // Opening a FIFO for reading normally blocks until someone opens it for writing, so a service
  // that simply opened the path would hang here.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  LocalNotificationService service(file);
  EXPECT_EQ(Log::Count("not a regular file", LogLevel::Warning), 1);
  EXPECT_EQ(SetAside().size(), 1u);
  service.Schedule(Note(1, 10));
  EXPECT_EQ(LocalNotificationService(file).Pending().size(), 1u);
}
}  // namespace
