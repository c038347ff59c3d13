#include "album/PhotoFit.h"

#include <gtest/gtest.h>

namespace {
struct Case {
  const char* what;
  Vector2 picture;
  std::vector<Rect> buttons;
  Rect expected;
};

TEST(PhotoFit, TakesTheLargestFreeAreaAcrossTheCentreLine) {
  const Vector2 screen{1000, 600};
  const Rect topRow{-500, 200, 1000, 100};   // a bar of buttons along the top edge
  const Rect leftColumn{-500, -300, 100, 600};
  const Case cases[] = {
      {"no buttons: the whole screen", {500, 300}, {}, {-500, -300, 1000, 600}},
      {"a landscape photo goes under the top row", {400, 200}, {topRow}, {-500, -300, 1000, 500}},
      // Under them it would be 250 wide; between them it keeps the whole height.
      {"a portrait photo goes between two corner buttons", {100, 200}, {{-500, 200, 100, 100}, {400, 200, 100, 100}},
       {-150, -300, 300, 600}},
      {"kept off a column on either side, centred", {200, 100}, {leftColumn}, {-400, -220, 800, 400}},
      {"buttons across the centre line leave no room", {200, 100}, {{-10, -20, 20, 40}}, {0, -20, 0, 0}},
      {"a picture without pixels has no size", {0, 100}, {}, {0, -20, 0, 0}},
  };
  for (const Case& c : cases) {
    const Rect r = album::FitPhoto(c.picture, screen, c.buttons, 0, 0, {0, -20});
    EXPECT_NEAR(r.x, c.expected.x, 0.01f) << c.what;
    EXPECT_NEAR(r.y, c.expected.y, 0.01f) << c.what;
    EXPECT_NEAR(r.width, c.expected.width, 0.01f) << c.what;
    EXPECT_NEAR(r.height, c.expected.height, 0.01f) << c.what;
  }
}

TEST(PhotoFit, KeepsTheBorderAndTheMarginInsideTheScreen) {
  // 16:9 photo on a 16:9 screen: the border and margin take 2 × 30 of the height.
  const Rect r = album::FitPhoto({1600, 900}, {1280, 720}, {}, 20, 10, {0, -20});
  EXPECT_NEAR(r.height, 660, 0.01f);
  EXPECT_NEAR(r.width, 660 * 16 / 9.0f, 0.01f);
  EXPECT_NEAR(r.y, -330, 0.01f) << "the centre line moves as far as the room allows";
}
}  // namespace
