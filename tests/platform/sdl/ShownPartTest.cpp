// The window is sent only the part of the frame a partial redraw drew; anything else is
// shown whole, as before the part was known.
#include <gtest/gtest.h>

#include "HeadlessPlatform.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIDrawSystem.h"

TEST(ShownPart, APartialRedrawShowsItsRectangleAndEverythingElseTheWholeFrame) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  Scene scene;
  auto* draw = new UIDrawSystem(&h.Canvas());
  scene.AddSystem(std::unique_ptr<FrameSystem>(draw));
  draw->skipUnchangedFrames = true;
  auto* a = scene.CreateObject("A")->AddComponent<UIColorRect>();
  a->width = a->height = 100;
  a->color = {1, 0, 0, 1};
  auto* b = scene.CreateObject("B")->AddComponent<UIColorRect>();
  b->gameObject()->localPosition = {300, 0, 0};
  b->width = b->height = 50;
  b->color = {0, 0, 1, 1};
  int x = 0, y = 0, w = 0, hgt = 0;
  scene.RunFrames(1);
  EXPECT_FALSE(h.Canvas().TakeShownPart(x, y, w, hgt)) << "the first frame is drawn and shown whole";

  a->color = {0, 1, 0, 1};
  scene.RunFrames(1);
  ASSERT_TRUE(h.Canvas().TakeShownPart(x, y, w, hgt));
  // 100 units square at the centre of a 1280 × 720 frame (one unit a pixel).
  EXPECT_LE(x, 590);
  EXPECT_LE(y, 310);
  EXPECT_GE(x + w, 690);
  EXPECT_GE(y + hgt, 410);
  EXPECT_LT(w, 120);
  EXPECT_LT(hgt, 120);
  EXPECT_FALSE(h.Canvas().TakeShownPart(x, y, w, hgt)) << "taken: nothing known since, so whole";

  // Two partial frames before one show: both parts.
  a->color = {1, 1, 0, 1};
  scene.RunFrames(1);
  b->color = {1, 0, 1, 1};
  scene.RunFrames(1);
  ASSERT_TRUE(h.Canvas().TakeShownPart(x, y, w, hgt));
  EXPECT_LE(x, 590);
  EXPECT_GE(x + w, 965);

  // A part, then a whole redraw before the show: whole.
  a->color = {0, 0, 0, 1};
  scene.RunFrames(1);
  draw->Invalidate();
  scene.RunFrames(1);
  EXPECT_FALSE(h.Canvas().TakeShownPart(x, y, w, hgt));
}
