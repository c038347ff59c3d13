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
class SceneSound : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform.ok);
    Resources::SetAssetRoot(SdlPlatform::AssetFolder());
    scene = std::make_unique<Scene>();
    scene->AddSystem(std::make_unique<UIInputSystem>());
    scene->AddSystem(std::make_unique<UIDrawSystem>(&platform.platform.FrameCanvas()));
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
  int Plays(const std::string& clip, bool loop) const {
    const auto& h = AudioBackend::Current().History();
    return static_cast<int>(
        std::count_if(h.begin(), h.end(), [&](const auto& p) { return p.clip == clip && p.loop == loop; }));
  }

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
  EXPECT_TRUE(sound->MainSource()->IsPlaying());
}

TEST_F(SceneSound, TheCameraButtonAnswersWithTheShutter) {
  GameManager::Instance()->burgurImage = Texture::Create(64, 36);
  GameNavigationController::Instance()->PushPanel(GameState::BurgurEatingPanel);
  Frame();
  GameObject* button = scene->FindByName("CameraButton");
  ASSERT_NE(button, nullptr);
  button->GetComponent<UIButton>()->OnClick();
  EXPECT_EQ(Plays("Camera", false), 1);
}

// The first frame's menu tune gives way to the game tune while a burger is made and dressed,
// and to the ending tune while it is eaten; a popup keeps the tune beneath; home brings the
// menu tune back. Each change starts its tune once.
TEST_F(SceneSound, EachPartOfTheGameHasItsTune) {
  GameNavigationController* navigation = GameNavigationController::Instance();
  SoundManager* sound = SoundManager::Instance();
  GameManager::Instance()->burgurImage = Texture::Create(64, 36);
  struct Step {
    void (*go)(GameNavigationController*);
    const char* tune;
  };
  const std::vector<Step> steps = {
      {[](GameNavigationController* n) { n->PushPanel(GameState::MainMenu); }, "MenuBG"},
      {[](GameNavigationController* n) { n->PushPanel(GameState::BurgurMakingPanel); }, "GameBG"},
      {[](GameNavigationController* n) { n->PushPanel(GameState::AddOnPanel); }, "GameBG"},
      {[](GameNavigationController* n) { n->PushPanel(GameState::BurgurEatingPanel); }, "EndGameBG"},
      {[](GameNavigationController* n) { n->PushPanel(GameState::RateUsPopUp); }, "EndGameBG"},
      {[](GameNavigationController* n) { n->PopMenuToState(GameState::MainMenu); }, "MenuBG"},
  };
  for (const Step& step : steps) {
    step.go(navigation);
    Frame();
    SCOPED_TRACE(step.tune);
    EXPECT_EQ(sound->MainSource()->clip->name, step.tune);
    EXPECT_TRUE(sound->MainSource()->IsPlaying());
  }
  EXPECT_EQ(Plays("MenuBG", true), 2);
  EXPECT_EQ(Plays("GameBG", true), 1);
  EXPECT_EQ(Plays("EndGameBG", true), 1);
}
}  // namespace
