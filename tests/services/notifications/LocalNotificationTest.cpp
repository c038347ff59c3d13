/*
 * Checks the method name and argument list that LocalNotification sends across the platform
 * bridge, with no device involved. The fixture registers a recording bridge under a test class
 * name and points LocalNotification at that name, so a send ends up in calls, where the tests
 * compare it by position. The bridge takes a plain positional list, so the order of the arguments
 * and their integer widths both matter.
 */
#include "services/LocalNotification.h"

#include <gtest/gtest.h>

#include "platform/device/NotificationBridge.h"
#include "platform/engine/Log.h"

namespace {
using namespace std::chrono_literals;

class RecordingBridge : public NotificationBridge {
 public:
  struct Call {
    std::string method;
    std::vector<BoxedValue> args;
  };
  std::vector<Call> calls;
  void CallStatic(const std::string& method, const std::vector<BoxedValue>& args) override {
    calls.push_back({method, args});
  }
};

class LocalNotificationTest : public ::testing::Test {
 protected:
  // The class names outlive a single test, so they are set again before each one; the
  // missing-bridge test changes fullClassName, and this puts it back.
  void SetUp() override {
    LocalNotification::fullClassName = "test.RecordingBridge";
    LocalNotification::mainActivityClassName = "test.Activity";
    // The registered address is a member of this fixture object, which is destroyed after its
    // test, so each test has to register its own bridge.
    NotificationBridge::RegisterClass("test.RecordingBridge", &bridge);
  }
  // The reference points into calls, so finish with it before sending again: another push_back may
  // move the elements.
  const RecordingBridge::Call& Only() {
    EXPECT_EQ(bridge.calls.size(), 1u);
    return bridge.calls.back();
  }
  RecordingBridge bridge;
};

TEST_F(LocalNotificationTest, ShortFormSendsWholeSecondsAsMillisecondsWithWhiteSoundAndInexact) {
  // The delay is 150.9 s; the fraction is dropped before scaling, giving 150000 rather than
  // 150900.
  LocalNotification::SendNotification(42, 2min + 30s + 900ms, "Title", "Body");
  const auto& call = Only();
  EXPECT_EQ(call.method, "SetNotification");
  // Equality also compares the type each value holds, so an int32_t 150000 would not match the
  // int64_t delay. The body appears twice because it also fills the ticker slot.
  const std::vector<BoxedValue> expected = {int32_t{42},
                                            int64_t{150000},
                                            std::string("Title"),
                                            std::string("Body"),
                                            std::string("Body"),
                                            int32_t{1},
                                            int32_t{1},
                                            int32_t{1},
                                            std::string("app_icon"),
                                            std::string("notify_icon_small"),
                                            int32_t{0xFFFFFF},
                                            int32_t{0},
                                            std::string("test.Activity")};
  EXPECT_EQ(call.args, expected);
}

TEST_F(LocalNotificationTest, FullFormPassesFlagsModeAndColourWithoutAlpha) {
  LocalNotification::SendNotification(7, 60, "T", "M", Color32{0x12, 0x34, 0x56, 0x10}, false, true, false,
                                      LocalNotification::NotificationExecuteMode::ExactAndAllowWhileIdle);
  // Same call with only alpha changed, 0x10 to 0xFF, so that equal argument lists show alpha is
  // left out.
  LocalNotification::SendNotification(7, 60, "T", "M", Color32{0x12, 0x34, 0x56, 0xFF}, false, true, false,
                                      LocalNotification::NotificationExecuteMode::ExactAndAllowWhileIdle);
  ASSERT_EQ(bridge.calls.size(), 2u);
  EXPECT_EQ(bridge.calls[0].args, bridge.calls[1].args);  // alpha alone changes nothing
  const auto& a = bridge.calls[0].args;
  EXPECT_EQ(std::get<int64_t>(a[1]), 60000);
  // The flags false, true, false arrive as the integers 0, 1, 0 in slots 5 to 7.
  EXPECT_EQ(std::get<int32_t>(a[5]), 0);
  EXPECT_EQ(std::get<int32_t>(a[6]), 1);
  EXPECT_EQ(std::get<int32_t>(a[7]), 0);
  EXPECT_EQ(std::get<int32_t>(a[10]), 0x123456);
  EXPECT_EQ(std::get<int32_t>(a[11]), 2);
}

TEST_F(LocalNotificationTest, RepeatingCallPutsTheIntervalInMillisecondsAfterTheTicker) {
  LocalNotification::SendRepeatingNotification(3, 10, 3600, "T", "M", Color32{255, 0, 0, 0}, true, false, true);
  const auto& call = Only();
  EXPECT_EQ(call.method, "SetRepeatingNotification");
  // The interval takes slot 5 and moves the flags to slots 6 to 8. This list has no execute mode:
  // the activity name directly follows the colour.
  const std::vector<BoxedValue> expected = {int32_t{3},
                                            int64_t{10000},
                                            std::string("T"),
                                            std::string("M"),
                                            std::string("M"),
                                            int64_t{3600000},
                                            int32_t{1},
                                            int32_t{0},
                                            int32_t{1},
                                            std::string("app_icon"),
                                            std::string("notify_icon_small"),
                                            int32_t{0xFF0000},
                                            std::string("test.Activity")};
  EXPECT_EQ(call.args, expected);
}

TEST_F(LocalNotificationTest, CancelPassesTheIdAlone) {
  LocalNotification::CancelNotification(99);
  EXPECT_EQ(Only().method, "CancelNotification");
  EXPECT_EQ(Only().args, (std::vector<BoxedValue>{int32_t{99}}));
}

TEST_F(LocalNotificationTest, AMissingBridgeClassLogsOneLineAndNothingElseHappens) {
  LocalNotification::fullClassName = "test.NoSuchBridge";
  // The recording bridge is still registered under its own name, so an empty calls list also shows
  // that the send does not fall back to it.
  LocalNotification::SendNotification(1, 5s, "T", "M");
  EXPECT_TRUE(bridge.calls.empty());
  EXPECT_EQ(Log::Count("no bridge class test.NoSuchBridge", LogLevel::Warning), 1);
}

TEST(ColourToRgbTest, ChannelsPackAsRedGreenBlue) {
  EXPECT_EQ(LocalNotification::ToRgb({0, 0, 0, 255}), 0);
  EXPECT_EQ(LocalNotification::ToRgb({255, 255, 255, 0}), 0xFFFFFF);
  EXPECT_EQ(LocalNotification::ToRgb({0, 153, 255, 255}), 0x0099FF);
  // Three different small channels reveal any swap: 65536 + 512 + 3 = 66051, with the alpha of 4
  // ignored.
  EXPECT_EQ(LocalNotification::ToRgb({1, 2, 3, 4}), 65536 + 2 * 256 + 3);
}
}  // namespace
