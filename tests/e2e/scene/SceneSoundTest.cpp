// The real scene with the real sound backend (SDL's dummy device): the clips the scene assigns
// load, the menu tune starts on the first frame, and the camera button answers with a shutter.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/SdlInput.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "platform/sdl/HeadlessPlatform.h"
#include "scene/GameScene.h"

namespace {
// Judges sound by the audio backend's play history, so nothing has to be heard. Each test starts
// with a newly built scene that has already run one frame, and moves on through Frame(), which
// ticks the scene, ends the input frame and presents. Plays() then counts the history entries that
// match a clip name and a loop flag.
class SceneSound : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here ends SetUp and skips the test body; TearDown still runs, and
    // resetting the null scene does nothing.
    ASSERT_TRUE(platform.ok);
    Resources::SetAssetRoot(SdlPlatform::AssetFolder());
    scene = std::make_unique<Scene>();
    scene->AddSystem(std::make_unique<UIInputSystem>());
    scene->AddSystem(std::make_unique<UIDrawSystem>(&platform.platform.FrameCanvas()));
    // Must come before the build and the first frame: cleared later, the menu tune's start would
    // be lost and its count would be 0 instead of 1.
    AudioBackend::Current().ClearHistory();
    BuildGameScene(*scene);
    Frame();
  }
  void TearDown() override { scene.reset(); }
  void Frame() {
    scene->Tick(1.0 / 60);
    SdlInput::EndFrame(scene->input);
    platform.platform.Present();
  }
  // Counts starts, not what sounds now: a clip started and since stopped still counts, and a
  // looping start never counts as a one-shot.
  int Plays(const std::string& clip, bool loop) const {
    const auto& h = AudioBackend::Current().History();
    return static_cast<int>(
        std::count_if(h.begin(), h.end(), [&](const auto& p) { return p.clip == clip && p.loop == loop; }));
  }

  // Declared before the scene so that it outlives it: the draw system holds a pointer to this
  // platform's canvas.
  HeadlessPlatform platform{1280, 720, true};
  std::unique_ptr<Scene> scene;
};

TEST_F(SceneSound, EveryClipLoadsAndTheMenuTuneLoopsFromTheFirstFrame) {
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  for (const auto& clip : {sound->buttonClickSound, sound->biteSound, sound->tapButtonSound, sound->cameraSound,
                           sound->finalSound, sound->deleteSound, sound->alarmSound, sound->yummySound,
                           sound->boySound, sound->cheerSound, sound->heartBeatSound, sound->ecgSound, sound->towelSound,
                           sound->steamerSound, sound->menuBGSound, sound->gameBGSound, sound->endGameBGSound})
    EXPECT_NE(clip, nullptr);
  EXPECT_EQ(Plays("MenuBG", true), 1);
  // The history only proves a start; this shows the tune has not stopped since.
  EXPECT_TRUE(sound->MainSource()->IsPlaying());
}

TEST_F(SceneSound, TheCameraButtonAnswersWithTheShutter) {
  // The eating screen is pushed directly, without the add-on screen's Next that takes the photo,
  // so a blank picture fills its place.
  GameManager::Instance()->burgurImage = Texture::Create(64, 36);
  GameNavigationController::Instance()->PushPanel(GameState::BurgurEatingPanel);
  Frame();
  GameObject* button = scene->FindByName("CameraButton");
  ASSERT_NE(button, nullptr);
  // Calls the handler directly, so the result doesn't depend on where the button lies.
  button->GetComponent<UIButton>()->OnClick();
  EXPECT_EQ(Plays("Camera", false), 1);
}

// The tune chosen on the first frame plays on through every screen and popup of a game: no
// screen changes it and it is started only once.
TEST_F(SceneSound, TheFirstFramesTunePlaysThroughTheWholeGame) {
  GameNavigationController* navigation = GameNavigationController::Instance();
  SoundManager* sound = SoundManager::Instance();
  GameManager::Instance()->burgurImage = Texture::Create(64, 36);
  // The lambdas capture nothing, so they convert to plain function pointers. MainMenu is pushed
  // first, which gives the last step a state to pop back to.
  const std::vector<void (*)(GameNavigationController*)> steps = {
      [](GameNavigationController* n) { n->PushPanel(GameState::MainMenu); },
      [](GameNavigationController* n) { n->PushPanel(GameState::BurgurMakingPanel); },
      [](GameNavigationController* n) { n->PushPanel(GameState::AddOnPanel); },
      [](GameNavigationController* n) { n->PushPanel(GameState::BurgurEatingPanel); },
      [](GameNavigationController* n) { n->PushPanel(GameState::RateUsPopUp); },
      [](GameNavigationController* n) { n->PopMenuToState(GameState::MainMenu); },
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i](navigation);
    Frame();
    SCOPED_TRACE(i);
    EXPECT_EQ(sound->MainSource()->clip->name, "MenuBG");
    EXPECT_TRUE(sound->MainSource()->IsPlaying());
  }
  // The checks in the loop can't tell a restarted MenuBG from one that played on; a restart would
  // make this 2.
  EXPECT_EQ(Plays("MenuBG", true), 1);
  EXPECT_EQ(Plays("GameBG", true), 0);
  EXPECT_EQ(Plays("EndGameBG", true), 0);
}
}  // namespace
