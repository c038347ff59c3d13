// Parts of a screen not shown yet have their pictures made on the frames after the screen's
// first, and keep their renderer copies: showing a part, hiding it and showing it again makes
// none of its pictures again, both ways the game draws.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "HeadlessPlatform.h"
#include "platform/engine/Scene.h"
#include "platform/ui/PicturesAhead.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UITexture.h"

namespace {
// A picture file that can be made at any size; `made` counts its makings by name.
std::shared_ptr<Texture> Scalable(const std::string& name, std::map<std::string, int>& made) {
  auto t = Texture::CreateDeferred(100, 50, TextureFormat::RGBA32,
                                   [&made, name](uint8_t* pixels, int w, int h, TextureFormat) {
                                     ++made[name];
                                     std::memset(pixels, 0xc0, size_t(w) * h * 4);
                                     return true;
                                   },
                                   true);
  t->SetName(name);
  return t;
}

UITexture* Picture(Scene& scene, GameObject* parent, const std::string& name, std::map<std::string, int>& made) {
  auto* widget = scene.CreateObject(name, parent)->AddComponent<UITexture>();
  widget->mainTexture = Scalable(name, made);
  widget->width = 160;  // not the picture's own size: drawn from a raster of its own
  widget->height = 60;
  return widget;
}

// Drawn as the game's loop draws (unchanged frames skipped), or every frame whole.
class PicturesAheadTest : public ::testing::TestWithParam<bool> {};

TEST_P(PicturesAheadTest, HiddenPartsAreMadeAfterTheFirstFrameAndNeverAgain) {
  HeadlessPlatform h(320, 180);
  ASSERT_TRUE(h.ok);
  SdlTextureCache& cache = h.Canvas().Textures();
  Scene scene;
  AddDrawSystem(scene, h, GetParam());

  std::map<std::string, int> made;
  GameObject* screen = scene.CreateObject("Screen");
  screen->SetActive(false);
  GameObject* shown = scene.CreateObject("Shown", screen);
  Picture(scene, shown, "shown", made);
  GameObject* hidden = scene.CreateObject("Hidden", screen);
  Picture(scene, hidden, "hidden", made);
  Picture(scene, hidden, "marker", made)->gameObject()->SetActive(false);  // never shown
  hidden->SetActive(false);
  screen->AddComponent<PicturesAhead>()->parts = {shown->Ref(), hidden->Ref()};

  screen->SetActive(true);
  scene.RunFrames(1);
  EXPECT_EQ((std::map<std::string, int>{{"shown", 1}}), made) << "the first frame makes only what it shows";
  scene.RunFrames(2);
  EXPECT_EQ((std::map<std::string, int>{{"hidden", 1}, {"shown", 1}}), made);
  EXPECT_TRUE(screen->GetComponent<PicturesAhead>()->Done());

  // One part at a time, as a category's shelf replaces another.
  for (int swap = 0; swap < 4; ++swap) {
    shown->SetActive(swap % 2 == 1);
    hidden->SetActive(swap % 2 == 0);
    scene.RunFrames(2);
  }
  EXPECT_EQ((std::map<std::string, int>{{"hidden", 1}, {"shown", 1}}), made) << "a part shown again was made again";
  EXPECT_EQ(cache.LiveCopies(), 2);
  EXPECT_EQ(cache.Uploads(), 2);
}

INSTANTIATE_TEST_SUITE_P(Drawing, PicturesAheadTest, ::testing::Bool());
}  // namespace
