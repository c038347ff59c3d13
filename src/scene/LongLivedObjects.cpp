/*
 * Creates the scene's game manager, its sound objects and the navigation controller, and returns
 * the root object of each. The builders are called at different moments: the eating screen's
 * template searches the scene for the SoundManager to bind its shutter sound, so the sounds have
 * to come before the templates, while the navigation takes the finished template roots and has to
 * come after them.
 */
#include "scene/LongLivedObjects.h"

#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

GameObject* BuildGameManager(Scene& scene) {
  GameObject* object = scene.CreateObject("GameManager");
  object->tag = "GameManager";
  object->AddComponent<GameManager>();
  return object;
}

GameObject* BuildSoundManager(Scene& scene) {
  GameObject* object = scene.CreateObject("SoundManager");
  auto* main = object->AddComponent<AudioSource>();
  main->loop = true;  // the background tune repeats
  // The second looping source gets a child object of its own, so the parent carries a single
  // AudioSource next to the SoundManager.
  GameObject* loopObject = scene.CreateObject("InGameLoop", object);
  auto* loopSource = loopObject->AddComponent<AudioSource>();
  loopSource->loop = true;

  auto* sound = object->AddComponent<SoundManager>();
  sound->inGameLoopAudioSource = Ref<AudioSource>(loopSource);
  sound->isMultipleSounds = true;
  sound->isSound = true;
  // The clips are assigned by path while the scene is being built, so renaming a sound resource
  // means changing its path here as well.
  sound->buttonClickSound = Resources::LoadClip("Sounds/ButtonClick");
  sound->biteSound = Resources::LoadClip("Sounds/Bite");
  sound->tapButtonSound = Resources::LoadClip("Sounds/Tap");
  sound->scanTickSound = Resources::LoadClip("Sounds/ScanTick");
  sound->cameraSound = Resources::LoadClip("Sounds/Camera");
  sound->finalSound = Resources::LoadClip("Sounds/Final");
  sound->deleteSound = Resources::LoadClip("Sounds/Delete");
  sound->alarmSound = Resources::LoadClip("Sounds/Alarm");
  sound->yummySound = Resources::LoadClip("Sounds/Yummy");
  sound->boySound = Resources::LoadClip("Sounds/Boy");
  sound->cheerSound = Resources::LoadClip("Sounds/Cheer");
  sound->heartBeatSound = Resources::LoadClip("Sounds/HeartBeat");
  sound->ecgSound = Resources::LoadClip("Sounds/Ecg");
  sound->towelSound = Resources::LoadClip("Sounds/Towel");
  sound->steamerSound = Resources::LoadClip("Sounds/Steamer");
  sound->menuBGSound = Resources::LoadClip("Sounds/MenuBG");
  sound->gameBGSound = Resources::LoadClip("Sounds/GameBG");
  sound->endGameBGSound = Resources::LoadClip("Sounds/EndGameBG");
  return object;
}

GameObject* BuildNavigation(Scene& scene, const std::vector<GameObject*>& panelTemplates) {
  GameObject* object = scene.CreateObject("GameNavigationController");
  object->tag = "GameNavigationController";
  auto* controller = object->AddComponent<GameNavigationController>();
  controller->mode = GameNavigationController::Mode::Prefabs;
  // The start is set by name and does not follow from the list, whose first entry in
  // BuildGameScene is the main menu.
  controller->initialState = GameState::GDPRConsentPopup;
  // Each entry must be a non-null root with its panel component on the root itself, where
  // kit::Panel puts it, because the lookup asks the root directly. The push order keeps the
  // caller's order.
  for (GameObject* root : panelTemplates)
    controller->panels.push_back(Ref<BasePanel>(root->GetComponent<BasePanel>()));
  return object;
}
