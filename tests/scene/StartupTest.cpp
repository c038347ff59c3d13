#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Scene.h"
#include "scene/GameScene.h"

namespace {
TEST(StartupTest, FirstFrameRegistersEveryPanelAndShowsTheConsentPopup) {
  Scene scene;
  BuildGameScene(scene);
  scene.Tick(1.0 / 60);

  std::vector<std::string> created;
  for (const LogLine& line : Log::Lines())
    if (line.text.rfind("Creating Menu ", 0) == 0) created.push_back(line.text.substr(14));
  EXPECT_EQ(created, (std::vector<std::string>{"MainMenu", "SelectionScene", "BurgurMakingPanel",
                                               "BurgurEatingPanel", "AddOnPanel", "PrivacyPolicy", "RateUsPopUp",
                                               "GDPRConsentPopup", "GDPRConsentWithdrawalPopup", "PhotoAlbum"}));
  GameNavigationController* controller = GameNavigationController::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(CurrentTopStateName(), "GDPRConsentPopup");
  for (auto& [state, ref] : controller->panelsTable) EXPECT_FALSE(ref->gameObject()->ActiveInHierarchy());
  BasePanel* consent = controller->LivePanel(GameState::GDPRConsentPopup);
  ASSERT_NE(consent, nullptr);
  EXPECT_EQ(consent->gameObject()->ParentObject(), scene.FindWithTag("Camera"));

  // The long-lived objects are the ones placed in the scene, not made on demand.
  EXPECT_EQ(GameManager::Instance()->gameObject()->name, "GameManager");
  EXPECT_EQ(SoundManager::Instance()->gameObject()->name, "SoundManager");
  EXPECT_NE(SoundManager::Instance()->inGameLoopAudioSource.Get(), nullptr);
  EXPECT_EQ(Log::Count("[Singleton] An instance of"), 0);
}

// At each draw: the screens whose copies are on.
struct ShownAtDraw : FrameSystem {
  std::vector<std::vector<std::string>> frames;
  void OnDraw(Scene&) override {
    std::vector<std::string> shown;
    if (GameNavigationController* nav = GameNavigationController::Instance())
      for (auto& [state, copy] : nav->createdPanels)
        if (copy.Get() && copy->gameObject()->ActiveInHierarchy()) shown.push_back(GameStateName(state));
    frames.push_back(shown);
  }
};

// With consent stored the consent popup hands over as it is shown, so no frame of it is drawn:
// not the first (the window opens on the menu), nor after the back key on the menu, which
// brings a fresh menu straight back. On a first start every frame is the consent popup's.
TEST(StartupTest, NoFrameOfTheConsentPopupIsDrawnWhileConsentIsStored) {
  for (bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "consent stored" : "first start");
    if (stored)
      PreferenceStore::Instance().SetInt(GameManager::ADS_ENABLED, 1);
    else
      PreferenceStore::Instance().DeleteKey(GameManager::ADS_ENABLED);
    Scene scene;
    auto probe = std::make_unique<ShownAtDraw>();
    ShownAtDraw* draws = probe.get();
    scene.AddSystem(std::move(probe));
    BuildGameScene(scene);
    scene.RunFrames(3);
    Ref<BasePanel> menu(GameNavigationController::Instance()->LivePanel(GameState::MainMenu));
    scene.input.backKeyDown = true;
    scene.Tick(1.0 / 60);
    scene.input.backKeyDown = false;
    scene.RunFrames(2);

    ASSERT_EQ(draws->frames.size(), 6u);
    for (const std::vector<std::string>& shown : draws->frames)
      EXPECT_EQ(shown, std::vector<std::string>{stored ? "MainMenu" : "GDPRConsentPopup"});
    EXPECT_EQ(CurrentTopStateName(), stored ? "MainMenu" : "GDPRConsentPopup");
    if (stored) {
      EXPECT_EQ(menu.Get(), nullptr) << "the menu was not rebuilt";
      EXPECT_NE(GameNavigationController::Instance()->LivePanel(GameState::MainMenu), nullptr);
      EXPECT_EQ(GameNavigationController::Instance()->navigationStack.size(), 2u);
    }
  }
}
}  // namespace
