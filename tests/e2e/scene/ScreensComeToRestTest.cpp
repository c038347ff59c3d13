// Every screen left alone comes to rest: its pulses and hints play for a while after it comes
// and after the last touch, then stand still at their resting pose and no frame is drawn, as
// the window's loop would run it (frames counted, never timed). A touch sets them going again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "../../platform/sdl/HeadlessPlatform.h"
#include "app/AutomationDriver.h"
#include "app/AutomationScript.h"
#include "app/AutomationTargets.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "scene/GameScene.h"

namespace {
namespace fs = std::filesystem;

struct Stop {
  const char* screen;
  const char* script;  // from the stop before to this screen
  const char* top;
  const char* resting;  // the invitations left standing at their start
};

class ScreensComeToRest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform.ok);
    Resources::SetAssetRoot(SdlPlatform::AssetFolder());
    folder = fs::temp_directory_path() / ("zestora-rest-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    DataFolder::SetOverride(folder.string());
    PreferenceStore::Reload();
    scene = std::make_unique<Scene>();
    scene->AddSystem(std::make_unique<UIInputSystem>());
    draw = AddDrawSystem(*scene, platform, true);
    BuildGameScene(*scene);
    driver = std::make_unique<AutomationDriver>(*scene, platform.platform, true);
    driver->sleepLikeTheLoop = true;
  }
  void TearDown() override {
    driver.reset();
    if (scene) Application::Shutdown(*scene);
    scene.reset();
    fs::remove_all(folder);
  }
  bool Run(const std::string& text) {
    std::istringstream in(text);
    return driver->Run(AutomationScript::Parse(in)) == 0;
  }
  int64_t FramesDrawnDuring(double seconds) {
    int64_t before = draw->FramesDrawn();
    EXPECT_TRUE(Run("wait " + std::to_string(seconds) + "\n"));
    return draw->FramesDrawn() - before;
  }
  /// The repeating tweens on show, each marked when it has not come to rest at its start.
  std::string Invitations() {
    std::string out;
    for (UITweener* t : scene->FindObjectsOfType<UITweener>()) {
      if (!t->IsActiveAndEnabled() || t->style == UITweener::Style::Once) continue;
      bool atStart = t->Factor() == 0;
      if (auto* scale = dynamic_cast<TweenScale*>(t)) atStart = t->gameObject()->localScale == scale->Rest();
      out += " " + t->gameObject()->name + (t->Resting() && atStart ? "" : " (restless)");
    }
    return out;
  }

  HeadlessPlatform platform{960, 540};
  fs::path folder;
  std::unique_ptr<Scene> scene;
  UIDrawSystem* draw = nullptr;
  std::unique_ptr<AutomationDriver> driver;
};

TEST_F(ScreensComeToRest, EveryScreenStopsDrawingWithinTenSecondsAndATouchWakesIt) {
  const Stop road[] = {
      {"consent", "frames 2\n", "GDPRConsentPopup", " Agree"},
      {"main menu", "tap Agree\nwait 1.5\n", "MainMenu", " PlayPulse"},
      {"burger making, Next shown",
       "tap Play\nwait 1\ntap PattyGrid/Patty1\nwait 0.5\ntap Bun\nwait 1\ntap BunGrid/0.0\nwait 1\n",
       "BurgurMakingPanel", " Next"},
      {"add-on", "tap BurgurMakingPanel/Next\nwait 0.5\n", "AddOnPanel", ""},
      {"rate popup over the eating screen", "tap AddOnPanel/Next\nwait 0.5\n", "RateUsPopUp",
       " GestureSparkle GestureHand"},
      {"eating, untouched", "tap RateUsPopUp/PanelContainer/NotNow\nwait 0.5\n", "BurgurEatingPanel",
       " GestureSparkle GestureHand"},
  };
  for (const Stop& stop : road) {
    SCOPED_TRACE(stop.screen);
    ASSERT_TRUE(Run(stop.script));
    ASSERT_TRUE(Run(std::string("expect-top ") + stop.top + "\n"));
    // The screen came (or was touched) under 1.5 s ago: its invitations still play.
    if (*stop.resting) {
      EXPECT_GE(FramesDrawnDuring(2), 40);
    }
    FramesDrawnDuring(6.5);  // 10 s since the screen came
    EXPECT_EQ(FramesDrawnDuring(20), 0);
    EXPECT_EQ(Invitations(), stop.resting);

    if (std::string(stop.top) == "GDPRConsentPopup") {
      // A touch on the dim, where nothing answers, sets Agree going again; left alone, it
      // comes to rest again.
      ASSERT_TRUE(Run("tap-at 0 330\nexpect-top GDPRConsentPopup\n"));
      EXPECT_GE(FramesDrawnDuring(2), 40);
      FramesDrawnDuring(8);
      EXPECT_EQ(FramesDrawnDuring(20), 0);
      EXPECT_EQ(Invitations(), stop.resting);
    }
  }
}
}  // namespace
