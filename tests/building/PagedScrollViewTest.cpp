/*
 * Runs the horizontal and vertical paging lists in a small scene and checks where they scroll,
 * when their arrows show, and how drags and taps end. Build makes a clipped view with a grid and
 * puts the pager on the grid; arrows and tappable tiles are added next, and the first tick then
 * lets the pager take its starting position. A page call changes the count of scrolled elements
 * and sets a target on the view's SpringPanel, and running the scene carries the view there. Tests
 * therefore read the target straight after a call and the position after a run.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "MakingFixture.h"
#include "platform/ui/MyScrollView.h"
#include "platform/ui/MyScrollViewVertical.h"
#include "platform/engine/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/PointerReceiver.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"

namespace {
using making_test::MakingFixture;

// Tells a tap from a drag: a drag that ends over a tile must leave its count at 0.
class ClickCounter : public Component, public PointerReceiver {
  DECLARE_COMPONENT(ClickCounter)
 public:
  int clicks = 0;
  void OnClick() override { ++clicks; }
};
void ClickCounter::VisitHandles(HandleVisitor&) {}

using Clips = std::vector<std::string>;

// A clipped scroll view 400 wide with a grid of 100-unit cells and arrows just outside it.
class PagedScrollViewTest : public MakingFixture {
 protected:
  // The window is centred at -150 + 150 = 0 and reaches from -200 to 200. Item 0 sits at -150 and
  // fills -200 to -100, so exactly four cells show at the start. Changing the view's position, the
  // clip or the cell width alone breaks the numbers the tests expect.
  template <class Pager>
  Pager* Build(int children, bool withScrollView = true) {
    scene.CreateObject("MainCamera")->AddComponent<Camera>();
    GameObject* view = scene.CreateObject("View");
    view->localPosition = {-150, 0, 0};
    if (withScrollView) {
      auto* panel = view->AddComponent<UIPanel>();
      panel->clipping = UIPanel::Clipping::SoftClip;
      panel->clipCenter = {150, 0};
      panel->clipSize = {400, 100};
      view->AddComponent<UIScrollView>();
    }
    gridObject = scene.CreateObject("Grid", view);
    auto* grid = gridObject->AddComponent<UIGrid>();
    grid->cellWidth = 100;
    grid->cellHeight = 80;
    for (int i = 0; i < children; ++i) scene.CreateObject("Item" + std::to_string(i), gridObject);
    auto* pager = gridObject->AddComponent<Pager>();
    pager->elementsPerPage = 4;
    // The shelves' pager turns pages with the tap sound, as the templates bind it.
    if constexpr (std::is_same_v<Pager, MyScrollView>)
      if (auto* sound = scene.FindObjectOfType<SoundManager>())
        pager->pageTurned = Binding::Of(sound, &SoundManager::PlayTapButtonSound);
    viewObject = view;
    return pager;
  }
  // Call it after Build and before the first tick. The arrows stand at -250 and 250, 50 units
  // beyond the window's edges, and the pager compares the list with them.
  void Arrows(MyScrollView* pager) {
    prev = scene.CreateObject("Prev");
    prev->localPosition = {-250, 0, 0};
    next = scene.CreateObject("Next");
    next->localPosition = {250, 0, 0};
    pager->previousArrow = prev->Ref();
    pager->nextArrow = next->Ref();
  }
  // Makes every item a 90×80 tappable tile that counts its clicks.
  void Tappable() {
    for (const ObjectRef& ref : gridObject->Children()) {
      GameObject* item = ref.Get();
      auto* w = item->AddComponent<UIColorRect>();
      w->width = 90;
      w->height = 80;
      item->AddComponent<BoxCollider>();
      item->AddComponent<ClickCounter>();
    }
  }
  // A drag from `from` by `dx` over `frames` frames of pointer movement, then the release.
  void Drag(Vector2 from, float dx, int frames) {
    finger.Drag(from, {from.x + dx, from.y}, frames);
  }
  int Clicks() const {
    int n = 0;
    for (const ObjectRef& ref : gridObject->Children()) n += ref.Get()->GetComponent<ClickCounter>()->clicks;
    return n;
  }
  // Without a spring it returns a point no test expects, so a missing spring fails the comparison
  // instead of crashing.
  Vector3 SpringTarget() const {
    auto* spring = viewObject->GetComponent<SpringPanel>();
    return spring ? spring->target : Vector3{999, 999, 999};
  }
  GameObject* viewObject = nullptr;
  GameObject* gridObject = nullptr;
  GameObject* prev = nullptr;
  GameObject* next = nullptr;
};

TEST_F(PagedScrollViewTest, TenItemsFourAPageAndTheLastPageEndsWithTheLastItem) {
  MyScrollView* pager = Build<MyScrollView>(10);
  Arrows(pager);
  scene.Tick(kStep);
  // Empties the sound history, so each step below hears its own sound alone.
  Sounds();
  EXPECT_EQ(pager->startingScrollPosition, (Vector3{-150, 0, 0}));
  struct Step {
    void (PagedScrollView::*page)();
    int scrolled;
  };
  // The furthest scroll is 10 - 4 = 6, so the second NextPage goes from 4 to 6 and not to 8, and
  // the third stays there. Going back subtracts a full page from 6: 2, then 0, where it stops.
  const std::vector<Step> steps = {{&PagedScrollView::NextPage, 4},     {&PagedScrollView::NextPage, 6},
                                   {&PagedScrollView::NextPage, 6},     {&PagedScrollView::PreviousPage, 2},
                                   {&PagedScrollView::PreviousPage, 0}, {&PagedScrollView::PreviousPage, 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.scrolled);
    (pager->*step.page)();
    EXPECT_EQ(pager->currentScrolledElements, step.scrolled);
    // With 4 scrolled the view's target is -150 - 400 = -550.
    EXPECT_EQ(SpringTarget(), (Vector3{-150.0f - 100.0f * step.scrolled, 0, 0}));
    // The sound comes on each press, even at an end where the list does not move.
    EXPECT_EQ(Sounds(), (Clips{"Tap"}));
    scene.RunFor(2);
    EXPECT_EQ(viewObject->localPosition.x, -150.0f - 100.0f * step.scrolled);
  }
}

TEST_F(PagedScrollViewTest, ArrowsShowOnlyWhileSomeOfTheListLiesBeyondThem) {
  MyScrollView* pager = Build<MyScrollView>(10);
  Arrows(pager);
  scene.Tick(kStep);
  EXPECT_FALSE(prev->ActiveSelf());
  EXPECT_TRUE(next->ActiveSelf());
  // Items 4 to 7 now fill the window, with 0 to 3 hidden before them and 8 and 9 after, so both
  // arrows show.
  pager->NextPage();
  scene.RunFor(2);
  EXPECT_TRUE(prev->ActiveSelf());
  EXPECT_TRUE(next->ActiveSelf());
  pager->NextPage();
  scene.RunFor(2);
  EXPECT_TRUE(prev->ActiveSelf());
  EXPECT_FALSE(next->ActiveSelf()) << "the last item sits inside the window";

  // Watching y: the list is a row, so nothing lies above or below the arrows.
  pager->movement = MyScrollView::Movement::Vertical;
  // Both are switched on by hand, so finding them off after the tick proves that the pager did it.
  prev->SetActive(true);
  next->SetActive(true);
  scene.Tick(kStep);
  EXPECT_FALSE(prev->ActiveSelf());
  EXPECT_FALSE(next->ActiveSelf());
  pager->movement = MyScrollView::Movement::Unrestricted;
  prev->SetActive(true);
  scene.Tick(kStep);
  EXPECT_TRUE(prev->ActiveSelf()) << "other movements leave the arrows alone";
}

TEST_F(PagedScrollViewTest, AListShorterThanAPageStaysAtItsStart) {
  MyScrollView* pager = Build<MyScrollView>(3);
  Arrows(pager);
  scene.Tick(kStep);
  EXPECT_FALSE(next->ActiveSelf());
  // 3 - 4 would give a scroll of -1; the list has to stop at 0 and not move the wrong way.
  pager->NextPage();
  EXPECT_EQ(pager->currentScrolledElements, 0);
  EXPECT_EQ(SpringTarget(), (Vector3{-150, 0, 0}));
  pager->PreviousPage();
  EXPECT_EQ(pager->currentScrolledElements, 0);
}

TEST_F(PagedScrollViewTest, WithoutAScrollViewItWarnsOnceAndOnlyPlaysTheTapSound) {
  Log::Clear();
  MyScrollView* pager = Build<MyScrollView>(10, false);
  Arrows(pager);
  // The reverse of what a working list shows at its start, so unchanged arrows prove that the
  // pager left them alone.
  prev->SetActive(true);
  next->SetActive(false);
  scene.RunFrames(3);
  EXPECT_EQ(Log::Count("MyScrollView requires UIScrollView object in order to work", LogLevel::Warning), 1);
  EXPECT_FALSE(pager->Enabled());
  Sounds();
  pager->NextPage();
  scene.RunFrames(3);
  EXPECT_EQ(Sounds(), (Clips{"Tap"}));
  EXPECT_EQ(pager->currentScrolledElements, 0);
  EXPECT_EQ(viewObject->GetComponent<SpringPanel>(), nullptr);
  EXPECT_TRUE(prev->ActiveSelf()) << "a disabled list never touches its arrows";
  EXPECT_FALSE(next->ActiveSelf());
}

TEST_F(PagedScrollViewTest, VerticalPagesMoveUpByCellHeightsSilently) {
  MyScrollViewVertical* pager = Build<MyScrollViewVertical>(10);
  scene.Tick(kStep);
  Sounds();
  pager->NextPage();
  // Four cells of 80 make 320, added to y so that the list moves up. The next page stops at 6
  // cells, 480, and one page back is 2 cells, 160.
  EXPECT_EQ(SpringTarget(), (Vector3{-150, 320, 0}));
  pager->NextPage();
  EXPECT_EQ(SpringTarget(), (Vector3{-150, 480, 0}));
  pager->PreviousPage();
  EXPECT_EQ(SpringTarget(), (Vector3{-150, 160, 0}));
  // Build binds the page sound for MyScrollView alone.
  EXPECT_TRUE(Sounds().empty());
  EXPECT_NE(pager->SceneCamera.Get(), nullptr);
}

TEST_F(PagedScrollViewTest, AScrollViewSetInTheSceneKeepsTheSceneValues) {
  MyScrollView* pager = Build<MyScrollView>(10);
  pager->scrollView = Ref<UIScrollView>(viewObject->GetComponent<UIScrollView>());
  pager->grid = Ref<UIGrid>(gridObject->GetComponent<UIGrid>());
  pager->startingScrollPosition = {10, 20, 0};
  // A start of 2 makes the next page 2 + 4 = 6, and the target 10 - 600 = -590, counted from the
  // scene's own starting position.
  pager->currentScrolledElements = 2;
  scene.Tick(kStep);
  EXPECT_EQ(pager->startingScrollPosition, (Vector3{10, 20, 0}));
  pager->NextPage();
  EXPECT_EQ(pager->currentScrolledElements, 6);
  EXPECT_EQ(SpringTarget(), (Vector3{10 - 600, 20, 0}));
}

// Ten 100-unit cells, four a page: a drag always ends with whole cells in the window, on one
// of the pages the arrows can reach (0, 4, 6), and the arrows then page from what it shows.
TEST_F(PagedScrollViewTest, EveryDragEndsOnAPageAndTheArrowsPageFromThere) {
  struct Case {
    const char* what;
    int startPage;
    float dx;
    int frames;
    int endPage;
  };
  // A drag of 40, less than half a cell, still turns the page. From page 6, 350 back leaves 2.5
  // cells scrolled, and the list must settle on 4.
  const std::vector<Case> cases = {
      {"short drag on", 0, -40, 4, 4},         {"short drag back", 4, 40, 4, 0},
      {"long drag on, slowly", 0, -250, 40, 4}, {"long drag on, fast", 0, -250, 1, 4},
      {"long drag back", 6, 350, 6, 4},        {"past the far end", 4, -900, 10, 6},
      {"past the start", 4, 700, 10, 0},       {"pulled back from the start", 0, 150, 5, 0},
      {"short slow drag to the last page", 4, -40, 20, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MyScrollView* pager = Build<MyScrollView>(10);
    Arrows(pager);
    Tappable();
    scene.Tick(kStep);
    // Page 6 takes two presses, 0 to 4 and then 4 to 6, which is why the loop steps by 4 and not
    // up to the page's own number.
    for (int page = 0; page < c.startPage; page += 4) pager->NextPage();
    scene.RunFor(2);
    ASSERT_FLOAT_EQ(viewObject->localPosition.x, -150.0f - 100.0f * float(c.startPage));
    // At each starting page x = -50 is the middle of the second tile in the window, so the drag
    // begins on something tappable.
    Drag({-50, 0}, c.dx, c.frames);
    scene.RunFor(2);
    EXPECT_FLOAT_EQ(viewObject->localPosition.x, -150.0f - 100.0f * float(c.endPage));
    EXPECT_EQ(Clicks(), 0) << "a drag is no tap";
    pager->NextPage();
    // Ending on 4, the next page is 6 and the one before it 2; ending on 0, they are 4 and 0.
    EXPECT_EQ(pager->currentScrolledElements, std::min(c.endPage + 4, 6));
    pager->PreviousPage();
    EXPECT_EQ(pager->currentScrolledElements, std::max(std::min(c.endPage + 4, 6) - 4, 0));
    // Each case builds its scene anew, so the old view, arrows and camera must go first, or
    // lookups by name and touches could meet the earlier ones. The grid goes with the view, its
    // parent.
    for (GameObject* o : {viewObject, prev, next, scene.FindByName("MainCamera")}) scene.Destroy(o);
    scene.Tick(kStep);
  }
}

TEST_F(PagedScrollViewTest, AWobblyTapStillTapsAndLeavesTheListWhereItWas) {
  MyScrollView* pager = Build<MyScrollView>(10);
  Tappable();
  scene.Tick(kStep);
  finger.PressAt({-50, 0});
  // The finger strays at most 20 units from x = -50. Item 1's tile reaches from -95 to -5, so the
  // finger stays on it throughout and the release counts as a tap.
  for (float x : {-40.0f, -62.0f, -30.0f, -70.0f, -52.0f}) finger.MoveTo({x, 12});  // 20 units each way
  finger.ReleaseAt({-52, 0});
  EXPECT_EQ(gridObject->Child(1)->GetComponent<ClickCounter>()->clicks, 1);
  scene.RunFor(1);
  EXPECT_FLOAT_EQ(viewObject->localPosition.x, -150);
  EXPECT_EQ(pager->currentScrolledElements, 0);
}
}  // namespace
