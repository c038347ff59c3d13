// The window is sent only the part of the frame a partial redraw drew; anything else is
// shown whole, as before the part was known.
#include <gtest/gtest.h>

#include <SDL.h>

#include "HeadlessPlatform.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIDrawSystem.h"

TEST(ShownPart, APartialRedrawShowsItsRectangleAndEverythingElseTheWholeFrame) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  Scene scene;
  UIDrawSystem* draw = AddDrawSystem(scene, h, true);
  auto* a = scene.CreateObject("A")->AddComponent<UIColorRect>();
  a->width = a->height = 100;
  a->color = {1, 0, 0, 1};
  auto* b = scene.CreateObject("B")->AddComponent<UIColorRect>();
  b->gameObject()->localPosition = {300, 0, 0};
  b->width = b->height = 50;
  b->color = {0, 0, 1, 1};
  std::vector<PixelRect> parts;
  auto around = [&] {
    SDL_Rect r{parts.at(0).x, parts.at(0).y, parts.at(0).w, parts.at(0).h};
    for (const PixelRect& p : parts) {
      SDL_Rect q{p.x, p.y, p.w, p.h};
      SDL_UnionRect(&r, &q, &r);
    }
    return r;
  };
  scene.RunFrames(1);
  EXPECT_FALSE(h.Canvas().TakeShownParts(parts)) << "the first frame is drawn and shown whole";

  a->color = {0, 1, 0, 1};
  scene.RunFrames(1);
  ASSERT_TRUE(h.Canvas().TakeShownParts(parts));
  // 100 units square at the centre of a 1280 × 720 frame (one unit a pixel).
  SDL_Rect r = around();
  EXPECT_LE(r.x, 590);
  EXPECT_LE(r.y, 310);
  EXPECT_GE(r.x + r.w, 690);
  EXPECT_GE(r.y + r.h, 410);
  EXPECT_LT(r.w, 120);
  EXPECT_LT(r.h, 120);
  EXPECT_FALSE(h.Canvas().TakeShownParts(parts)) << "taken: nothing known since, so whole";

  // Two partial frames before one show: both parts.
  a->color = {1, 1, 0, 1};
  scene.RunFrames(1);
  b->color = {1, 0, 1, 1};
  scene.RunFrames(1);
  ASSERT_TRUE(h.Canvas().TakeShownParts(parts));
  EXPECT_EQ(parts.size(), 2u) << "kept apart";
  r = around();
  EXPECT_LE(r.x, 590);
  EXPECT_GE(r.x + r.w, 965);

  // A part, then a whole redraw before the show: whole.
  a->color = {0, 0, 0, 1};
  scene.RunFrames(1);
  draw->Invalidate();
  scene.RunFrames(1);
  EXPECT_FALSE(h.Canvas().TakeShownParts(parts));
}
