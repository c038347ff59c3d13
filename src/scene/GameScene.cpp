#include "scene/GameScene.h"

#include "core/GameNavigationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"
#include "scene/AdObjects.h"
#include "scene/LongLivedObjects.h"
#include "scene/PanelTemplates.h"
#include "scene/ServingObjects.h"

void BuildGameScene(Scene& scene) {
  GameObject* camera = scene.CreateObject("Camera");
  camera->tag = "Camera";
  camera->AddComponent<Camera>();

  // Before the templates: their buttons may bind its sounds.
  BuildSoundManager(scene);

  // Templates sit under an inactive holder: switching one on and off at registration then
  // wakes nothing, and only the copies the navigation makes run game code.
  GameObject* templates = scene.CreateObject("PanelTemplates");
  templates->SetActive(false);
  std::vector<GameObject*> panels = {
      BuildMainMenuTemplate(scene, templates),
      BuildSelectionScreenTemplate(scene, templates),
      BuildBurgurMakingTemplate(scene, templates),
      BuildBurgurEatingTemplate(scene, templates),
      BuildAddOnTemplate(scene, templates),
      BuildPrivacyPolicyTemplate(scene, templates),
      BuildRateUsPopupTemplate(scene, templates),
      BuildConsentPopupTemplate(scene, templates),
      BuildConsentWithdrawalPopupTemplate(scene, templates),
      BuildPhotoAlbumTemplate(scene, templates),
  };

  BuildNavigation(scene, panels);
  BuildGameManager(scene);
  BuildAdObjects(scene);
  BuildServingObjects(scene);
}

int CurrentStackDepth() {
  GameNavigationController* controller = GameNavigationController::Instance();
  return controller ? static_cast<int>(controller->navigationStack.size()) : 0;
}

std::string CurrentTopStateName() {
  GameNavigationController* controller = GameNavigationController::Instance();
  if (!controller || controller->navigationStack.empty()) return "";
  return GameStateName(controller->NavigationStackPeek());
}
