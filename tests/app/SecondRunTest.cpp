// A run leaves nothing in the process: after the end-of-run reset a second run in the same
// process starts as the first did, whatever the first installed, set, registered or warned.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../platform/sdl/HeadlessPlatform.h"
#include "app/DesktopConnection.h"
#include "platform/device/Clipboard.h"
#include "platform/device/DesktopNotificationBridge.h"
#include "platform/device/DesktopServices.h"
#include "platform/device/GallerySave.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/linux/HelperPrograms.h"
#include "platform/device/LinkHandler.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/LocalNotificationService.h"
#include "platform/device/NotificationBridge.h"
#include "platform/device/NotificationTimer.h"
#include "platform/device/RecordingDesktopServices.h"
#include "platform/device/RecordingLinkHandler.h"
#include "platform/device/RecordingNotificationDelivery.h"
#include "platform/linux/SystemdUserTimer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/CacheFolder.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Translation.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "scene/GameScene.h"
#include "services/LocalNotification.h"

namespace {
namespace fs = std::filesystem;

class NamedBridge : public NotificationBridge {
 public:
  void CallStatic(const std::string&, const std::vector<BoxedValue>&) override {}
};

// The first run: the game on an 800 × 600 platform in its own folders, with every kind of
// process-wide state touched the way a run touches it.
void FirstRun(const fs::path& folder, NamedBridge& bridge) {
  DataFolder::SetOverride((folder / "data").string());
  CacheFolder::SetOverride((folder / "cache").string());
  GallerySave::SetPicturesOverride((folder / "pictures").string());
  GrownUpSwitches::Set({.links = false, .share = false});
  Translation::SetLanguage("de");
  NotificationClock::Set([] { return int64_t{42}; });
  LocalNotification::fullClassName = "test.Bridge";
  LocalNotification::mainActivityClassName = "test.Activity";
  NotificationBridge::RegisterClass("test.Bridge", &bridge);
  HelperPrograms::Available("zestora-no-such-helper");  // warned once for this run
  HeadlessPlatform platform(800, 600);
  ASSERT_TRUE(platform.ok);
  Resources::SetAssetRoot(SdlPlatform::AssetFolder());
  Clipboard::SetWriter([](const std::string&) { return true; });
  AudioListener::SetVolume(0.25f);
  {
    Scene scene;
    scene.AddSystem(std::make_unique<UIInputSystem>());
    scene.AddSystem(std::make_unique<UIDrawSystem>(&platform.platform.FrameCanvas()));
    BuildGameScene(scene);
    scene.RunFrames(3);
    PreferenceStore::Instance().SetInt("ADS_ENABLED", 1);  // not saved
    ASSERT_FALSE(LocalNotificationService::Instance().Pending().empty()) << "the game keeps its invitation";
    ASSERT_FALSE(LinkOpener::StoreWebPage().empty()) << "the rate popup's template names the store";
  }
  // After the scene, so nothing reaches the real desktop.
  DesktopConnection::Connect(false);
  platform.platform.Shutdown();
}

TEST(SecondRun, StartsWithNothingOfTheFirst) {
  const fs::path folder = fs::path(DataFolder::Path()).parent_path() / "second-run";
  NamedBridge bridge;
  FirstRun(folder, bridge);
  ASSERT_FALSE(Log::Lines().empty());

  ProcessState::Reset();
  EXPECT_TRUE(Log::Lines().empty());

  // The platform's backends and the screen.
  EXPECT_EQ(ImageCodec::Current(), nullptr);
  EXPECT_EQ(TextRasterizer::Current(), nullptr);
  EXPECT_EQ(FrameSource::Current(), nullptr);
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Screen::Height(), 720);
  EXPECT_TRUE(AudioBackend::Current().History().empty());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
  EXPECT_FALSE(Clipboard::Copy("text"));
  // Folders, assets and settings.
  EXPECT_EQ(Resources::AssetRoot(), "assets");
  EXPECT_EQ(DataFolder::Path().find(folder.string()), std::string::npos);
  EXPECT_EQ(CacheFolder::Path().find(folder.string()), std::string::npos);
  EXPECT_EQ(GallerySave::AlbumFolder("Zestora").find(folder.string()), std::string::npos);
  EXPECT_TRUE(GrownUpSwitches::Get().links && GrownUpSwitches::Get().share && GrownUpSwitches::Get().invitations);
  EXPECT_EQ(Translation::Language(), "");
  EXPECT_TRUE(LinkOpener::StoreWebPage().empty());
  // The desktop: stand-ins again, and no timer.
  EXPECT_NE(dynamic_cast<RecordingDesktopServices*>(&DesktopServices::Current()), nullptr);
  EXPECT_NE(dynamic_cast<RecordingLinkHandler*>(&LinkHandler::Current()), nullptr);
  EXPECT_NE(dynamic_cast<RecordingNotificationDelivery*>(&LocalNotificationService::Delivery()), nullptr);
  EXPECT_EQ(dynamic_cast<SystemdUserTimer*>(&NotificationTimer::Current()), nullptr);
  // Notifications: bridges, class names, clock.
  EXPECT_EQ(NotificationBridge::FindClass("test.Bridge"), nullptr);
  EXPECT_EQ(LocalNotification::fullClassName, DesktopNotificationBridge::CLASS_NAME);
  EXPECT_EQ(LocalNotification::mainActivityClassName, "org.zestora.burgers.ZestoraActivity");
  EXPECT_NE(NotificationClock::NowMs(), 42);

  // The second run, in a folder of its own: none of the first run's unsaved preferences or
  // kept notifications, and what warned once warns again.
  DataFolder::SetOverride((folder / "second").string());
  EXPECT_FALSE(PreferenceStore::Instance().HasKey("ADS_ENABLED"));
  EXPECT_TRUE(LocalNotificationService::Instance().Pending().empty());
  HelperPrograms::Available("zestora-no-such-helper");
  EXPECT_EQ(Log::Count("zestora-no-such-helper", LogLevel::Warning), 1);
  fs::remove_all(folder);
}
}  // namespace
