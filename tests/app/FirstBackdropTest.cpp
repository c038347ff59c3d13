// The first screen's backdrop is started while the window opens, at the size the first frame
// draws it, and that frame takes it: the same pixels as a backdrop made in the frame.
#include <gtest/gtest.h>

#include "../platform/sdl/HeadlessPlatform.h"
#include "core/GameManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIDrawSystem.h"
#include "scene/GameScene.h"
#include "scene/parts/MenuBackdrop.h"

namespace {
struct FirstFrame {
  // Stays null when nothing was made ahead, and Draw clears it before returning, so callers can
  // rely only on frame and aheadWaiting.
  std::shared_ptr<Texture> frame, ahead;
  // Starts true so that a run whose callback never supplied a texture cannot pass for one where
  // the frame took it.
  bool aheadWaiting = true;
};

FirstFrame Draw(int width, int height, bool consentStored, bool ahead) {
  FirstFrame out;
  SdlPlatformOptions options;
  options.width = width;
  options.height = height;
  options.headless = true;
  options.sound = false;
  if (ahead)
    options.firstPictures = [&out] {
      // Keeps a second reference beside the one handed to the platform, so the texture can still
      // be asked about after the frame; out is declared before platform, so the captured reference
      // outlives it.
      out.ahead = parts::MenuBackdropRaster(Screen::Width(), Screen::Height());
      return std::vector<std::shared_ptr<Texture>>{out.ahead};
    };
  Resources::SetAssetRoot(SdlPlatform::AssetFolder());
  SdlPlatform platform;
  EXPECT_TRUE(platform.Init(options));
  // Must come before BuildGameScene, because the stored consent decides which first screen is
  // built.
  GameManager::SetAds_Enabled(consentStored);
  {
    Scene scene;
    scene.AddSystem(std::make_unique<UIDrawSystem>(&platform.BackendCanvas()));
    BuildGameScene(scene);
    scene.RunFrames(1);
    out.frame = GrabFrame(platform.BackendCanvas());
    EXPECT_EQ(out.ahead != nullptr, ahead) << "the backdrop was not found";
    // Read after the one frame has run and before the reset below, since only this flag leaves the
    // function.
    if (out.ahead) out.aheadWaiting = out.ahead->MadeAheadWaiting();
  }
  // The scene is gone by here, while the platform still exists.
  out.ahead.reset();
  return out;
}
}  // namespace

TEST(FirstBackdrop, TheFirstFrameTakesTheBackdropMadeAheadAndLooksTheSame) {
  struct Case {
    int width, height;
    bool consentStored;
  };
  for (Case c : {Case{1280, 720, false}, Case{1280, 720, true}, Case{1024, 768, false}, Case{800, 1280, true},
                 Case{2560, 1080, false}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", consent stored " << c.consentStored);
    FirstFrame made = Draw(c.width, c.height, c.consentStored, false);
    FirstFrame ahead = Draw(c.width, c.height, c.consentStored, true);
    EXPECT_FALSE(ahead.aheadWaiting) << "the first frame made its backdrop again";
    ASSERT_TRUE(made.frame && ahead.frame);
    ASSERT_EQ(made.frame->Width(), ahead.frame->Width());
    // Counting gives one failure with a total instead of up to 921,600 separate ones at 1280x720.
    int differing = 0;
    for (int y = 0; y < made.frame->Height(); ++y)
      for (int x = 0; x < made.frame->Width(); ++x) differing += made.frame->GetPixel(x, y) != ahead.frame->GetPixel(x, y);
    EXPECT_EQ(differing, 0);
  }
}
