/*
 * Builds one running game per test and gives the tests short ways to steer and observe it. SetUp
 * puts the systems, panel templates, managers and named clips into the scene and runs one frame,
 * so a test starts with the singletons in place. OpenAddOn and OpenEating then set GameManager's
 * state and push panels through GameNavigationController, each ending in a Tick. From there a test
 * acts through finger, advances time through scene, and checks live panels, the navigation stack,
 * played clips or the recorded desktop calls.
 */
#pragma once
// A small game for the serving screens: a plain menu, a plain making screen, a plain rate
// popup and the real add-on and eating templates, with the managers, drawn by SDL's headless
// renderer so captures read real frames. A stand-in burger plays the making screen's part.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../platform/sdl/HeadlessPlatform.h"
#include "app/AutomationTargets.h"
#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/device/DesktopServices.h"
#include "platform/device/GallerySave.h"
#include "platform/device/RecordingDesktopServices.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIWidget.h"
#include "scene/LongLivedObjects.h"
#include "scene/PanelTemplates.h"
#include "scene/ServingObjects.h"
#include "scene/panels/PlainPanel.h"
#include "serving/AddOnPanel.h"
#include "serving/BurgurEatingPanel.h"
#include "services/AdvertisementManager.h"
#include "support/TestFinger.h"

class ServingFixture : public ::testing::Test {
 protected:
  // One frame at 60 per second. Timings in the tests are counted in it: 0.2 s is 12 steps, which
  // with the tap's own release frame makes the 13 that the camera test expects.
  static constexpr double kStep = 1.0 / 60.0;

  void SetUp() override {
    // A failed ASSERT returns from SetUp at once, and googletest then skips the test body, so no
    // test runs without a platform.
    ASSERT_TRUE(platform.ok);
    Resources::SetAssetRoot(SdlPlatform::AssetFolder());
    auto recording = std::make_unique<RecordingDesktopServices>();
    // The raw pointer has to be taken before the move, which leaves recording null.
    // DesktopServices owns the object from then on; the fixture only looks at it.
    desktop = recording.get();
    DesktopServices::SetCurrent(std::move(recording));

    scene.AddSystem(std::make_unique<UIInputSystem>());
    scene.AddSystem(std::make_unique<UIDrawSystem>(&platform.platform.FrameCanvas()));
    GameObject* camera = scene.CreateObject("Camera");
    // Tests look the camera up by this tag, for example to hang a full-screen colour under it.
    camera->tag = "Camera";
    camera->AddComponent<Camera>();
    GameObject* templates = scene.CreateObject("PanelTemplates");
    // The parent is switched off before any template is built beneath it.
    templates->SetActive(false);
    std::vector<GameObject*> panels = {
        MakePlainPanel(scene, templates, GameState::MainMenu, false),
        MakePlainPanel(scene, templates, GameState::BurgurMakingPanel, false),
        BuildAddOnTemplate(scene, templates),
        BuildBurgurEatingTemplate(scene, templates),
        MakePlainPanel(scene, templates, GameState::RateUsPopUp, true),
    };
    // The initial state is set before the scene's first Tick, at the end of SetUp.
    BuildNavigation(scene, panels)->GetComponent<GameNavigationController>()->initialState = GameState::MainMenu;
    BuildGameManager(scene);
    // The silent backend loads no files; named clips let the tests count what played.
    auto* sound = BuildSoundManager(scene)->GetComponent<SoundManager>();
    sound->buttonClickSound = Clip("ButtonClick");
    sound->biteSound = Clip("Bite");
    sound->tapButtonSound = Clip("Tap");
    sound->finalSound = Clip("Final");
    sound->yummySound = Clip("Yummy");
    sound->cheerSound = Clip("Cheer");
    BuildServingObjects(scene);
    scene.CreateObject("AdvertisementManager")->AddComponent<AdvertisementManager>();
    scene.Tick(kStep);
  }

  GameNavigationController* Navigation() { return GameNavigationController::Instance(); }
  GameManager* Manager() { return GameManager::Instance(); }
  // The cast is unchecked, so it holds only while the template registered for this state carries
  // an AddOnPanel.
  AddOnPanel* AddOn() { return static_cast<AddOnPanel*>(Navigation()->LivePanel(GameState::AddOnPanel)); }
  // Gives null once the panel has left the stack, as after Replay; fetch it again after each push
  // instead of keeping the pointer.
  BurgurEatingPanel* Eating() {
    return static_cast<BurgurEatingPanel*>(Navigation()->LivePanel(GameState::BurgurEatingPanel));
  }
  GameState Top() { return Navigation()->NavigationStackPeek(); }

  // The making screen's part: push the add-on panel, then hand over its burger object.
  void OpenAddOn() {
    // The making panel is pushed only when it isn't already on top, so a test may open it first.
    if (Top() != GameState::BurgurMakingPanel) {
      Navigation()->PushPanel(GameState::BurgurMakingPanel);
      scene.Tick(kStep);
    }
    GameObject* making = Navigation()->LivePanel(GameState::BurgurMakingPanel)->gameObject();
    GameObject* items = scene.CreateObject("ItemsParent", making);
    const char* layers[] = {"BunItems/BaseBun1", "BunItems/Patty1", "BunItems/Cheese1", "BunItems/Bun1"};
    // Layers stack upwards 17 apart, from the base bun at 27 through 44 and 61 to the top bun at
    // 78.
    float y = 27;
    for (const char* layer : layers) {
      auto* w = scene.CreateObject(layer, items)->AddComponent<UITexture>();
      w->SetPicture(layer);
      w->MakePixelPerfect();
      w->gameObject()->localPosition = {0, y, 0};
      y += 17;
    }
    Navigation()->PushPanel(GameState::AddOnPanel);
    // Set before the Tick, so the burger is in place when the next frame runs.
    Manager()->burgurObject = ObjectRef(items);
    scene.Tick(kStep);
  }

  // The add-on panel's part: a picture and four choices, then the push.
  void OpenEating(std::shared_ptr<Texture> picture, bool rated = true) {
    // A stored 1 keeps the rate popup from covering the eating panel. Passing false leaves the
    // preference as it was; it does not reset it to 0.
    if (rated) PreferenceStore::Instance().SetInt("isRateDone", 1);
    // Pushed on every call, which gives Replay a making panel to return to.
    Navigation()->PushPanel(GameState::BurgurMakingPanel);
    Manager()->burgurImage = std::move(picture);
    // Each counter picks a numbered picture, so 1 for the background means "BG/1".
    Manager()->drinkCounter = Manager()->friesCounter = Manager()->tableCounter = Manager()->bgCounter = 1;
    Navigation()->PushPanel(GameState::BurgurEatingPanel);
    scene.Tick(kStep);
  }

  static std::shared_ptr<AudioClip> Clip(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = 0.5;
    return clip;
  }
  GameObject* Find(const std::string& name) { return scene.FindByName(name); }

  // Counts exact name matches over the whole history, so the result is a running total: two bites
  // give 2. A test that needs a fresh count clears the history first.
  int Played(const std::string& clip) const {
    const auto& history = AudioBackend::Current().History();
    return int(std::count_if(history.begin(), history.end(), [&](const auto& p) { return p.clip == clip; }));
  }

  // Members are destroyed in reverse order, so scene, whose draw system holds a pointer to the
  // platform's canvas, goes before platform. Keep platform declared first.
  HeadlessPlatform platform;
  Scene scene;
  TestFinger finger{[this]() -> Scene& { return scene; }};
  RecordingDesktopServices* desktop = nullptr;
};
