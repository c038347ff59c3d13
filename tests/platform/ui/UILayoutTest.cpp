/*
 * Checks how a grid places its children and how springs carry an object or a scrolling list to a
 * target. Grid tests run a frame and compare local positions. Spring tests start the motion with
 * Begin, run frames, and check the way there, the exact landing and that the spring then switches
 * itself off.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/engine/Binding.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"

namespace {
using uitest::UIFixture;

// Counts finish callbacks, so a spring that reported its end on every later frame would be
// noticed.
class Arrived : public Component {
  DECLARE_COMPONENT(Arrived)
 public:
  int calls = 0;
  void Done() { ++calls; }
};
void Arrived::VisitHandles(HandleVisitor&) {}

class UILayoutTest : public UIFixture {};

struct GridCase {
  UIGrid::Arrangement arrangement;
  // Cells in a row when horizontal, in a column when vertical; 0 leaves the line unbroken.
  int maxPerLine;
  int children;
  int hiddenIndex;  // child switched off, -1 for none
  std::vector<Vector2> expected;  // positions of the children that take a cell
};

TEST_F(UILayoutTest, GridPlacesChildrenInCells) {
  using A = UIGrid::Arrangement;
  // Lines grow downwards, so y falls. In the second case child 3 is in row 1, column 1: (200,
  // -100). In the last one the hidden child takes no cell and the third child moves up to x 200.
  const GridCase cases[] = {
      {A::Horizontal, 0, 3, -1, {{0, 0}, {200, 0}, {400, 0}}},
      {A::Horizontal, 2, 5, -1, {{0, 0}, {200, 0}, {0, -100}, {200, -100}, {0, -200}}},
      {A::Vertical, 0, 3, -1, {{0, 0}, {0, -100}, {0, -200}}},
      {A::Vertical, 2, 3, -1, {{0, 0}, {0, -100}, {200, 0}}},
      {A::Horizontal, 0, 3, 1, {{0, 0}, {200, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "maxPerLine " << c.maxPerLine << " children " << c.children);
    GameObject* gridObject = scene.CreateObject("grid");
    auto* grid = gridObject->AddComponent<UIGrid>();
    grid->arrangement = c.arrangement;
    grid->maxPerLine = c.maxPerLine;
    // Only the height is set; the steps of 200 in x come from the default cell width.
    grid->cellHeight = 100;
    for (int i = 0; i < c.children; ++i) {
      GameObject* child = scene.CreateObject("item" + std::to_string(i), gridObject);
      // Starts far from any cell, so a child the grid missed fails the check; z is set to show
      // that only x and y are written.
      child->localPosition = {-999, -999, 3};
      if (i == c.hiddenIndex) child->SetActive(false);
    }
    scene.Tick(kStep);  // lays out in its first frame
    auto list = grid->GetChildList();
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(list.size(), c.expected.size());
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i]->localPosition.x, c.expected[i].x) << "child " << i;
      EXPECT_EQ(list[i]->localPosition.y, c.expected[i].y) << "child " << i;
      EXPECT_EQ(list[i]->localPosition.z, 3) << "depth is kept";
    }
    scene.Destroy(gridObject);
    scene.Tick(kStep);
  }
}

TEST_F(UILayoutTest, GridRepositionsWhenAsked) {
  GameObject* gridObject = scene.CreateObject("grid");
  auto* grid = gridObject->AddComponent<UIGrid>();
  scene.CreateObject("a", gridObject);
  // Uses up the layout of the first frame, so b arrives when none is due.
  scene.Tick(kStep);
  GameObject* b = scene.CreateObject("b", gridObject);
  b->localPosition = {7, 7, 0};
  scene.Tick(kStep);
  EXPECT_EQ(b->localPosition.x, 7) << "no layout unless asked";
  grid->repositionNow = true;
  scene.Tick(kStep);
  EXPECT_EQ(b->localPosition.x, 200);
  // The request clears itself, so one request gives one layout.
  EXPECT_FALSE(grid->repositionNow);
}

TEST_F(UILayoutTest, SpringReachesItsTargetAndStops) {
  GameObject* o = scene.CreateObject("tile");
  auto* listener = scene.CreateObject("listener")->AddComponent<Arrived>();
  auto* spring = SpringPosition::Begin(o, {100, 0, 0}, 8);
  spring->onFinished.push_back(Binding::Of(listener, &Arrived::Done));
  scene.Tick(kStep);
  // The remaining distance shrinks by exp(-strength × time): after one frame at strength 8 the
  // tile is at about 12.5.
  EXPECT_NEAR(o->localPosition.x, 100 * (1 - std::exp(-8.0f / 60)), 1e-3);
  scene.RunFor(3);
  // Exponential decay alone only nears its target, so the exact match shows that the spring sets
  // the final value itself.
  EXPECT_EQ(o->localPosition.x, 100);
  EXPECT_FALSE(spring->Enabled());
  EXPECT_EQ(listener->calls, 1);
  o->localPosition = {50, 0, 0};
  scene.RunFrames(5);
  EXPECT_EQ(o->localPosition.x, 50) << "a finished spring lets go";

  EXPECT_EQ(SpringPosition::Begin(o, {0, 0, 0}, 4), spring) << "reused";
  EXPECT_TRUE(spring->Enabled());
}

TEST_F(UILayoutTest, WorldSpaceSpringUnderAMovedParent) {
  GameObject* parent = scene.CreateObject("parent");
  parent->localPosition = {-100, 0, 0};
  GameObject* o = scene.CreateObject("tile", parent);
  auto* spring = SpringPosition::Begin(o, {50, 20, 0}, 10);
  spring->worldSpace = true;
  scene.RunFor(3);
  EXPECT_EQ(o->WorldPosition(), (Vector3{50, 20, 0}));
  // 50 in the world less the parent's -100.
  EXPECT_EQ(o->localPosition.x, 150);
}

TEST_F(UILayoutTest, SpringPanelMovesContentUnderAFixedWindow) {
  GameObject* list = scene.CreateObject("list");
  list->localPosition = {0, 30, 0};
  auto* panel = list->AddComponent<UIPanel>();
  panel->clipping = UIPanel::Clipping::SoftClip;
  panel->clipSize = {400, 200};
  list->AddComponent<UIScrollView>();
  // Taken before the spring starts, to compare with the window after the move.
  Rect window = panel->WorldClipRect();
  SpringPanel::Begin(list, {-600, 30, 0}, 8);
  scene.Tick(kStep);
  EXPECT_LT(list->localPosition.x, 0);
  EXPECT_FLOAT_EQ(panel->clipCenter.x, -list->localPosition.x);
  scene.RunFor(3);
  EXPECT_EQ(list->localPosition.x, -600);
  EXPECT_FALSE(list->GetComponent<SpringPanel>()->Enabled());
  EXPECT_FLOAT_EQ(panel->clipCenter.x, 600);
  EXPECT_FLOAT_EQ(panel->WorldClipRect().x, window.x);
  EXPECT_FLOAT_EQ(panel->WorldClipRect().y, window.y);

  // A press on the list stops a spring that is still moving it.
  SpringPanel::Begin(list, {0, 30, 0}, 8);
  // No frame has run since Begin, so the list is still exactly at -600 and must stay there.
  list->GetComponent<UIScrollView>()->OnPress(true);
  scene.RunFrames(5);
  EXPECT_EQ(list->localPosition.x, -600);
}

}  // namespace
