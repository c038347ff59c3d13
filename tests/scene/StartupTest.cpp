#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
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
}  // namespace
