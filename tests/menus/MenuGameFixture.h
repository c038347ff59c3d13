#pragma once
// The real game scene, headless, in a fresh data folder: a finger taps through the colliders,
// clips are named stand-ins so tests can count what played, and links are only recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../platform/sdl/HeadlessPlatform.h"
#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/device/LinkHandler.h"
#include "platform/device/RecordingLinkHandler.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIInputSystem.h"
#include "scene/GameScene.h"
#include "support/TestFinger.h"

class MenuGame : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;

  void SetUp() override {
    ASSERT_TRUE(platform.ok);
    Resources::SetAssetRoot(SdlPlatform::AssetFolder());
    static int counter = 0;
    folder = std::filesystem::temp_directory_path() /
             ("zestora-menus-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(folder);
    DataFolder::SetOverride(folder.string());
    PreferenceStore::Reload();
    auto recording = std::make_unique<RecordingLinkHandler>();
    links = recording.get();
    LinkHandler::SetCurrent(std::move(recording));
  }

  void TearDown() override {
    if (scene) Application::Shutdown(*scene);
    scene.reset();
    std::filesystem::remove_all(folder);
  }

  /// Starts the game with "ADS_ENABLED" holding `consent` (none: the key is absent, as on a
  /// fresh install).
  void StartGame(std::optional<int> consent = std::nullopt) {
    if (scene) Application::Shutdown(*scene);
    scene.reset();  // before the next one: a scene hands "current" back to the one before it
    if (consent)
      PreferenceStore::Instance().SetInt(GameManager::ADS_ENABLED, *consent);
    else
      PreferenceStore::Instance().DeleteKey(GameManager::ADS_ENABLED);
    Launch();
  }

  /// Builds the game on whatever is stored and runs its first frame and the consent popup's.
  void Launch() {
    if (scene) Application::Shutdown(*scene);
    scene.reset();
    scene = std::make_unique<Scene>();
    // A relaunch inside one test: its log and the sounds it plays are counted afresh.
    Log::Clear();
    AudioBackend::SetCurrent(nullptr);
    scene->AddSystem(std::make_unique<UIInputSystem>());
    BuildScene(*scene);
    // The silent backend loads no files; named clips let the tests count what played.
    SoundManager* sound = scene->FindByName("SoundManager")->GetComponent<SoundManager>();
    sound->buttonClickSound = Clip("ButtonClick");
    sound->tapButtonSound = Clip("Tap");
    scene->Tick(kStep);  // the navigation pushes the consent popup
    scene->Tick(kStep);  // the popup's own first frame
  }

  /// The scene under test: the whole game unless a test builds a smaller one.
  virtual void BuildScene(Scene& s) { BuildGameScene(s); }

  /// Starts with consent given: the main menu is up.
  void StartAtMainMenu() {
    StartGame(1);
    ASSERT_EQ(Top(), GameState::MainMenu);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Tick(kStep);
  }
  void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  GameNavigationController* Navigation() { return GameNavigationController::Instance(); }
  GameManager* Manager() { return GameManager::Instance(); }
  GameState Top() { return Navigation()->NavigationStackPeek(); }
  std::vector<GameState> Stack() { return Navigation()->navigationStack; }
  template <class P = BasePanel>
  P* Live(GameState state) {
    return dynamic_cast<P*>(Navigation()->LivePanel(state));
  }
  /// An object of the live copy of `state`'s panel, by name or path.
  GameObject* Find(GameState state, const std::string& path) {
    BasePanel* panel = Navigation()->LivePanel(state);
    return panel ? panel->gameObject()->FindChild(path) : nullptr;
  }

  /// A tap in the middle of `object`'s collider (else its widget): down one frame, up the next.
  void Tap(GameObject* object) {
    ASSERT_NE(object, nullptr);
    finger.Tap(*object);
  }
  /// A tap on `path` in the live copy of `state`'s panel, found as the script's `tap` finds it.
  void Tap(GameState state, const std::string& path) {
    BasePanel* panel = Navigation()->LivePanel(state);
    ASSERT_NE(panel, nullptr) << GameStateName(state) << " is not shown";
    finger.Tap(*panel->gameObject(), path);
  }
  void BackKey() {
    scene->input = {};
    scene->input.backKeyDown = true;
    scene->Tick(kStep);
    scene->input = {};
  }

  int Played(const std::string& clip) {
    int n = 0;
    for (const auto& played : AudioBackend::Current().History()) n += played.clip == clip;
    return n;
  }
  static std::shared_ptr<AudioClip> Clip(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = 0.3;
    return clip;
  }
  int StoredConsent() { return PreferenceStore::Instance().GetInt(GameManager::ADS_ENABLED, -100); }

  HeadlessPlatform platform;
  std::unique_ptr<Scene> scene;
  TestFinger finger{[this]() -> Scene& { return *scene; }};
  std::filesystem::path folder;
  RecordingLinkHandler* links = nullptr;
};
