// The colour the window opens in is the one the first screen's frame comes to on average, so
// the screen grows out of it instead of flashing over it.
#include <gtest/gtest.h>

#include <cmath>

#include "../platform/sdl/HeadlessPlatform.h"
#include "app/OpeningColour.h"
#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIDrawSystem.h"
#include "scene/GameScene.h"

namespace {
Color Average(const Texture& frame) {
  double sum[3] = {};
  for (int y = 0; y < frame.Height(); y += 4)
    for (int x = 0; x < frame.Width(); x += 4) {
      Color32 p = frame.GetPixel(x, y);
      sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
    }
  double n = double((frame.Height() + 3) / 4) * ((frame.Width() + 3) / 4) * 255;
  return {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n), 1};
}

TEST(OpeningColour, MatchesTheFirstFrameDrawnWhetherTheConsentCardComesOrNot) {
  struct Case {
    bool consentStored;
    int width, height;
  };
  for (Case c : {Case{false, 1280, 720}, Case{true, 1280, 720}, Case{false, 800, 1280}, Case{true, 800, 1280}}) {
    SCOPED_TRACE(testing::Message() << "consent stored " << c.consentStored << ", " << c.width << "x" << c.height);
    HeadlessPlatform h(c.width, c.height);
    ASSERT_TRUE(h.ok);
    GameManager::SetAds_Enabled(c.consentStored);
    Color opening = OpeningColour::ForGame();
    {
      Scene scene;
      scene.AddSystem(std::make_unique<UIDrawSystem>(&h.Canvas()));
      BuildGameScene(scene);
      scene.RunFrames(1);
      Color frame = Average(*GrabFrame(h.Canvas()));
      // The dimmed and the bright backdrop lie 0.3 to 0.4 apart in every channel; the menu's
      // own pictures (title, Play, the friends) take the bright frame's blue 0.09 off its backdrop.
      EXPECT_NEAR(opening.r, frame.r, 0.1f);
      EXPECT_NEAR(opening.g, frame.g, 0.1f);
      EXPECT_NEAR(opening.b, frame.b, 0.1f);
    }
  }
}

TEST(OpeningColour, AMissingPictureOpensInBlackUnderTheVeilSaidOnce) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  Color c = OpeningColour::Of("UI/NoSuchBackdrop", Color{1, 0, 0, 0.5f});
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.g, 0, 1e-4f);
  EXPECT_EQ(Log::Count("UI/NoSuchBackdrop", LogLevel::Warning), 1);
}
}  // namespace
