#include "app/DesktopConnection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "RunZestora.h"
#include "platform/device/DesktopServices.h"
#include "platform/device/LinkHandler.h"
#include "platform/device/LocalNotificationService.h"
#include "platform/device/RecordingDesktopServices.h"
#include "platform/device/RecordingLinkHandler.h"
#include "platform/device/RecordingNotificationDelivery.h"
#include "platform/engine/ProcessState.h"

namespace {
bool AllStandIns() {
  return dynamic_cast<RecordingDesktopServices*>(&DesktopServices::Current()) &&
         dynamic_cast<RecordingLinkHandler*>(&LinkHandler::Current()) &&
         dynamic_cast<RecordingNotificationDelivery*>(&LocalNotificationService::Delivery());
}

// Only a windowed run's set-up swaps in the real desktop; headless keeps every stand-in, and
// the end of the run brings them back.
TEST(DesktopConnection, HeadlessKeepsTheStandInsWindowedSwapsEachOne) {
  ASSERT_TRUE(AllStandIns()) << "the engine starts without the desktop";
  DesktopConnection::Connect(true);
  EXPECT_TRUE(AllStandIns());
  DesktopConnection::Connect(false);
  EXPECT_EQ(dynamic_cast<RecordingDesktopServices*>(&DesktopServices::Current()), nullptr);
  EXPECT_EQ(dynamic_cast<RecordingLinkHandler*>(&LinkHandler::Current()), nullptr);
  EXPECT_EQ(dynamic_cast<RecordingNotificationDelivery*>(&LocalNotificationService::Delivery()), nullptr);
  ProcessState::Reset();
  EXPECT_TRUE(AllStandIns());
}

// A headless game with a due invitation, which also asks to rate and to share, starts none
// of the desktop's helpers (stand-ins on PATH would leave a mark), and the invitation stays
// pending for a run that can show it.
TEST(DesktopConnection, AHeadlessGameLaunchesNothing) {
  ZestoraFolder folder;
  std::filesystem::create_directories(folder.path / "bin");
  std::filesystem::create_directories(folder.path / "data");
  for (const char* helper : {"notify-send", "xdg-open", "systemd-run", "gio", "gdbus", "kde-open", "sensible-browser",
                             "x-www-browser", "xdg-user-dir"}) {
    folder.Write(std::string("bin/") + helper, "#!/bin/sh\ntouch \"$(dirname \"$0\")/../launched-$(basename \"$0\")\"\n");
    ::chmod((folder.path / "bin" / helper).c_str(), 0755);
  }
  folder.Write("data/notifications.json",
               R"({"version": 1, "notifications": [{"id": 7, "dueTimeMs": 1000, "repeatIntervalMs": 0,
               "title": "Come back", "message": "m", "ticker": "t", "largeIcon": "app_icon", "smallIcon": "s",
               "color": 0, "sound": true, "vibrate": true, "lights": true, "executeMode": 0, "activity": "a"}]})");
  const char* script =
      "frames 5\ntap Agree\nwait 1.5\ntap Play\nwait 1\ntap PattyGrid/Patty1\nwait 0.5\n"
      "tap Bun\nwait 1\ntap BunGrid/0.0\nwait 1.5\ntap BurgurMakingPanel/Next\nwait 0.5\ntap AddOnPanel/Next\nwait 3.5\n"
      "expect-top RateUsPopUp\ntap Rate\nwait 0.5\nexpect-top BurgurEatingPanel\ntap ShareButton\nframes 3\n";
  folder.environment += " PATH=\"$PWD/bin:$PATH\"";
  ZestoraRun run = folder.Run("--headless --data-dir data --script -", script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("Notification (recorded, not shown): Come back"), std::string::npos) << run.err;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path))
    EXPECT_EQ(entry.path().filename().string().rfind("launched-", 0), std::string::npos) << entry.path();
  EXPECT_NE(folder.Read("data/notifications.json").find("\"id\": 7"), std::string::npos) << "still pending";
}
}  // namespace
