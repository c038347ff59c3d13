#include "platform/ui/FigureLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorRect.h"

namespace {
// A 200 × 200 picture around its centre; its body is the middle 150 × 150.
constexpr Rect kBox{-100, -100, 200, 200};

// The object reference stays empty because Place is handed each figure's bounds by the caller. The
// last pair is the offset used only in the band beneath the stage.
FigureLayout Layout(std::vector<Vector2> designSpots) {
  FigureLayout layout;
  for (Vector2 spot : designSpots) layout.figures.push_back({{}, spot, {0, 20}});
  return layout;
}

std::optional<Vector2> Centre(const std::optional<Rect>& r) {
  if (!r) return std::nullopt;
  return Vector2{r->x + r->width / 2, r->y + r->height / 2};
}

TEST(FigureLayoutTest, AFigureKeepsItsSpotSpreadsPullsInOrStandsInTheBand) {
  // Positions are measured from the screen's centre with y upwards, and a rectangle's x and y are
  // its lower left corner. At 960 wide the edge is at 480; less a margin of 8 and half the
  // picture, 100, the centre lands on 372. At 900 × 1440 the band runs from -360 down to -720, so
  // its middle is -540 and the offset of 20 makes it -520.
  const struct {
    const char* what;
    Vector2 screen;
    std::vector<Rect> buttons;
    std::optional<Vector2> centre;
  } cases[] = {
      {"16:9 is the design", {1280, 720}, {}, Vector2{500, 0}},
      {"twice as wide spreads twice as far", {2560, 720}, {}, Vector2{1000, 0}},
      {"4:3 pulls it in to stay whole", {960, 720}, {}, Vector2{480 - 8 - 100, 0}},
      {"portrait: the middle of the band beneath the stage, plus its offset", {900, 1440}, {}, Vector2{0, -540 + 20}},
      {"a band too low for it: back on the stage", {900, 900}, {}, Vector2{450 - 8 - 100, 0}},
      {"rises over a button that reaches its body", {1280, 720}, {{400, -130, 100, 60}}, Vector2{500, -70 + 8 + 75}},
      {"a button only its empty corner reaches is no bother", {1280, 720}, {{330, -180, 85, 85}}, Vector2{500, 0}},
      {"a button it cannot rise over leaves it out", {1280, 720}, {{400, -60, 200, 120}}, std::nullopt},
      {"no room at all leaves it out", {1280, 190}, {}, std::nullopt},
  };
  const FigureLayout layout = Layout({{500, 0}});
  // The first button's top is at -130 + 60 = -70; a gap of 8 and half the body, 75, put the centre
  // at 13. The second button ends at x 415 and y -95, while the body starts at x 425 and y -75, so
  // it overlaps only the picture's corner.
  for (const auto& c : cases) {
    const auto placed = layout.Place({kBox}, c.screen, c.buttons);
    ASSERT_EQ(placed.size(), 1u) << c.what;
    const auto centre = Centre(placed[0]);
    ASSERT_EQ(centre.has_value(), c.centre.has_value()) << c.what;
    if (!centre) continue;
    EXPECT_FLOAT_EQ(centre->x, c.centre->x) << c.what;
    EXPECT_FLOAT_EQ(centre->y, c.centre->y) << c.what;
  }
}

TEST(FigureLayoutTest, ALaterFigureThatWouldCrowdAnEarlierOneIsLeftOut) {
  // On the design they stand apart; pulled in from a narrow screen's edge, the second would
  // stand on the first.
  const FigureLayout layout = Layout({{250, 0}, {480, 0}});
  // The spots are 230 apart and the pictures 200 wide, which leaves 30 units free between them.
  const auto wide = layout.Place({kBox, kBox}, {1280, 720}, {});
  ASSERT_TRUE(wide[0] && wide[1]);
  // At 900 wide no centre can stand farther right than 450 - 8 - 100 = 342, so the second figure
  // has to come in from 480. The one listed first keeps its place.
  const auto narrow = layout.Place({kBox, kBox}, {900, 720}, {});
  EXPECT_TRUE(narrow[0]);
  EXPECT_FALSE(narrow[1]);
}

// A figure risen over a button keeps its place while the button pulses, and moves when the
// button's resting place or the screen does.
TEST(FigureLayoutTest, APulseMovesNoFigureButARestingPlaceOrTheScreenDoes) {
  Scene scene;
  GameObject* root = scene.CreateObject("Screen");
  GameObject* friends = scene.CreateObject("Friends", root);
  auto* figure = scene.CreateObject("Figure", friends)->AddComponent<UIColorRect>();
  figure->width = figure->height = 200;
  auto* layout = friends->AddComponent<FigureLayout>();
  layout->figures.push_back({figure->gameObject()->Ref(), {500, 0}, {0, 20}});
  // At rest the button reaches the figure's body from below: the figure rises 13 units.
  GameObject* pulse = scene.CreateObject("Pulse", root);
  pulse->localPosition = {450, -100, 0};
  auto* breathe = pulse->AddComponent<TweenScale>();
  breathe->to = {1.3f, 1.3f, 1};
  breathe->duration = 0.5f;
  breathe->style = UITweener::Style::PingPong;
  GameObject* button = scene.CreateObject("Button", pulse);
  auto* collider = button->AddComponent<BoxCollider>();
  collider->autoSizeFromWidget = false;
  collider->size = {100, 60};
  button->AddComponent<UIButton>();

  scene.RunFrames(1);
  const Vector3 rest = figure->gameObject()->WorldPosition();
  EXPECT_FLOAT_EQ(rest.y, 13);
  float largest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    scene.RunFrames(1);
    largest = std::max(largest, pulse->localScale.x);
    ASSERT_EQ(figure->gameObject()->WorldPosition(), rest) << "frame " << frame << ", scale " << pulse->localScale.x;
  }
  EXPECT_GT(largest, 1.25f) << "the pulse ran";

  pulse->localPosition.y = -110;  // its resting place 10 lower: the figure rises 10 less
  scene.RunFrames(1);
  EXPECT_FLOAT_EQ(figure->gameObject()->WorldPosition().y, 13) << "nothing looks until it is told";
  scene.PlacesChanged();
  scene.RunFrames(1);
  EXPECT_FLOAT_EQ(figure->gameObject()->WorldPosition().y, 3);
  Screen::SetSize(1024, 768);  // 960 units wide: pulled in from the edge
  scene.RunFrames(1);
  EXPECT_FLOAT_EQ(figure->gameObject()->WorldPosition().x, 480 - 8 - 100);
  Screen::SetSize(1280, 720);
}

// What moves a button tells the figures in the frame it moves it: a slide, a button switched
// off, and nothing else makes them look again.
TEST(FigureLayoutTest, ASlideOrAButtonSwitchedOffTellsTheFiguresAndNothingElseDoes) {
  Scene scene;
  GameObject* root = scene.CreateObject("Screen");
  GameObject* friends = scene.CreateObject("Friends", root);
  auto* figure = scene.CreateObject("Figure", friends)->AddComponent<UIColorRect>();
  figure->width = figure->height = 200;
  auto* layout = friends->AddComponent<FigureLayout>();
  layout->figures.push_back({figure->gameObject()->Ref(), {500, 0}, {0, 20}});
  // Waits below, out of the figure's way, and slides up under it (as the menu bar's buttons do).
  GameObject* button = scene.CreateObject("Button", root);
  button->localPosition = {450, -300, 0};
  auto* collider = button->AddComponent<BoxCollider>();
  collider->autoSizeFromWidget = false;
  collider->size = {100, 60};
  button->AddComponent<UIButton>();
  auto* slide = button->AddComponent<TweenPosition>();
  slide->from = {450, -300, 0};
  slide->to = {450, -60, 0};
  slide->duration = 0.3f;
  slide->SetEnabled(false);

  scene.RunFrames(2);
  ASSERT_FLOAT_EQ(figure->gameObject()->WorldPosition().y, 0);
  const int passes = scene.PlacesPasses();
  scene.RunFrames(30);
  EXPECT_EQ(scene.PlacesPasses(), passes) << "a still screen places nothing again";

  slide->PlayForward();
  bool roseWhileSliding = false;
  for (int frame = 0; frame < 60 && slide->Enabled(); ++frame) {
    scene.RunFrames(1);
    roseWhileSliding = roseWhileSliding || (slide->Enabled() && figure->gameObject()->WorldPosition().y > 0);
  }
  EXPECT_TRUE(roseWhileSliding) << "the figure keeps clear of the button as it slides";
  ASSERT_EQ(button->localPosition.y, -60) << "the slide ran";
  EXPECT_FLOAT_EQ(figure->gameObject()->WorldPosition().y, 53) << "risen over the button where it came to rest";
  button->SetActive(false);
  scene.RunFrames(1);
  EXPECT_FLOAT_EQ(figure->gameObject()->WorldPosition().y, 0) << "back down in the frame the button went";
}
}  // namespace
