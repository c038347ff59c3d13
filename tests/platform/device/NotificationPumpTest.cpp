// The pump tells a sleeping loop when its next look is due, on real time.
#include "platform/device/NotificationPump.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Scene.h"

namespace {
namespace fs = std::filesystem;

TEST(NotificationPump, ItsNextLookIsDueOnRealTimeEvenWithTheGamePaused) {
  fs::path dir = fs::temp_directory_path() / "zestora-pump";
  fs::remove_all(dir);
  fs::create_directories(dir);
  DataFolder::SetOverride(dir.string());
  {
    Scene scene;
    auto* pump = scene.CreateObject("Pump")->AddComponent<NotificationPump>();
    pump->checkInterval = 30;
    scene.RunFrames(60);
    EXPECT_NEAR(scene.SecondsUntilDue(), 29, 0.05);
    scene.clock.timeScale = 0;  // scaled time stops; the pump's clock does not
    scene.RunFrames(60);
    EXPECT_NEAR(scene.SecondsUntilDue(), 28, 0.05);
  }
  fs::remove_all(dir);
}
}  // namespace
