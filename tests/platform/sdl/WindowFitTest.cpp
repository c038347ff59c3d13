// The first window's size and place: inside the usable area with its frame, same shape where
// it can, never below the finger-sized minimum while the screen holds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/WindowFit.h"

TEST(WindowFit, ShrinksToTheUsableAreaKeepingTheShapeAndCentres) {
  struct Case {
    int wantW, wantH;
    DesktopArea usable;
    FrameBorders borders;
    int w, h;
    bool shrunk;
  };
  const Case cases[] = {
      {1280, 720, {0, 0, 2560, 1440}, {}, 1280, 720, false},           // fits as asked
      {1280, 720, {0, 0, 800, 600}, {}, 800, 450, true},               // small screen, no manager
      {1280, 720, {0, 0, 800, 600}, {22, 1, 5, 1}, 798, 448, true},    // framed
      {1280, 720, {0, 27, 1366, 741}, {30, 2, 2, 2}, 1260, 709, true},  // a panel on top
      {1920, 1200, {0, 0, 1366, 768}, {22, 1, 5, 1}, 1185, 741, true},
      {800, 1280, {0, 0, 1920, 1080}, {}, 675, 1080, true},            // portrait keeps its shape
      {1280, 720, {0, 0, 420, 380}, {}, 420, 380, true},               // below the minimum: the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wantW) + "x" + std::to_string(c.wantH) + " on " + std::to_string(c.usable.w) + "x" +
                 std::to_string(c.usable.h));
    WindowPlacement p = FitWindow(c.wantW, c.wantH, c.usable, c.borders, 480, 400);
    EXPECT_EQ(p.w, c.w);
    EXPECT_EQ(p.h, c.h);
    EXPECT_EQ(p.shrunk, c.shrunk);
    EXPECT_TRUE(LiesInside(p, c.borders, c.usable));
    // Centred: the room left is shared within a point.
    int leftRoom = p.x - c.borders.left - c.usable.x;
    int rightRoom = c.usable.x + c.usable.w - (p.x + p.w + c.borders.right);
    EXPECT_LE(std::abs(leftRoom - rightRoom), 1);
  }
}

TEST(WindowFit, AFrameReachingPastTheTopIsNotInside) {
  WindowPlacement window{-240, -16, 1280, 720, false};
  EXPECT_FALSE(LiesInside(window, {22, 1, 5, 1}, {0, 0, 800, 600}));
  EXPECT_FALSE(LiesInside({10, 10, 780, 580, false}, {22, 1, 5, 1}, {0, 0, 800, 600}));
  EXPECT_TRUE(LiesInside({1, 22, 798, 573, false}, {22, 1, 5, 1}, {0, 0, 800, 600}));
}
