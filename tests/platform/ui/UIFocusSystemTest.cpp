// Keyboard and controller focus over a small scene of buttons: where the arrows and Tab go,
// what may take focus, what activating sends, popups that keep focus and give it back,
// paged lists, the aim mark and switch scanning.
#include <gtest/gtest.h>

#include "../../SpokenLanguage.h"
#include "UITestSupport.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/FocusAim.h"
#include "platform/ui/FocusPager.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/PointerReceiver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIFocusSystem.h"
#include "platform/ui/UIPanel.h"

namespace {
// Writes down the pointer events its object receives, so a test can compare a whole tap: press,
// release, click.
class Taps : public Component, public PointerReceiver {
  DECLARE_COMPONENT(Taps)
 public:
  std::vector<std::string> events;
  void OnPress(bool down) override { events.push_back(down ? "press" : "release"); }
  void OnClick() override { events.push_back("click"); }
};
void Taps::VisitHandles(HandleVisitor&) {}

// A list of items in a row that turns a page of `perPage` when focus asks.
class RowPager : public Component, public FocusPager {
  DECLARE_COMPONENT(RowPager)
 public:
  // Index of the item at the left end of the page; the page shows it and the perPage - 1 items
  // after it.
  int first = 0, perPage = 2;
  std::vector<int> turns;
  bool PagesVertically() const override { return false; }
  // Takes +1 for the next page or -1 for the one before, and returns the item just past that edge,
  // which focus lands on. With five items, two to a page and first at 0, +1 returns item 2 and
  // first becomes 2; +1 again returns item 4.
  ObjectRef PageForFocus(int direction) override {
    const int count = gameObject()->ChildCount();
    const int item = direction > 0 ? first + perPage : first - 1;
    // Checked before anything changes, so at either end of the list the row stays put, no turn is
    // recorded and the empty reference lets focus leave the list.
    if (item < 0 || item >= count) return {};
    // Keeps the last page full: from first 2 of five items, 2 + 2 = 4 is held to 3, so the page
    // shows items 3 and 4. Going back from there gives 3 - 2 = 1, a page of items 1 and 2.
    first = std::clamp(first + direction * perPage, 0, count - perPage);
    turns.push_back(direction);
    // The row slides so the new page stands where the old one did.
    int i = 0;
    for (const ObjectRef& child : gameObject()->Children())
      child->localPosition.x = float((i++ - first) * 120);
    return gameObject()->Children()[size_t(item)];
  }
};
void RowPager::VisitHandles(HandleVisitor&) {}

// Scene with focus, input and drawing systems, and helpers that build buttons and play keys frame
// by frame. Tests change scene.input directly and read the result from the ring and from the Taps
// on each object.
class FocusTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;

  void Make(FocusOptions options = {}) {
    auto focusSystem = std::make_unique<UIFocusSystem>(std::move(options));
    // Taken before the move: the scene owns the system from then on, and this pointer only looks
    // at it.
    focus = focusSystem.get();
    scene.AddSystem(std::move(focusSystem));
    scene.AddSystem(std::make_unique<UIInputSystem>());
    scene.AddSystem(std::make_unique<UIDrawSystem>(&canvas));
  }
  void SetUp() override { Make(); }

  // An 80 × 80 square with its middle at x, y in its parent's space. Taps sits on the same object
  // as the button, so its list shows what a tap on the button delivers.
  GameObject* Button(const std::string& name, float x, float y, GameObject* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent);
    o->localPosition = {x, y, 0};
    auto* rect = o->AddComponent<UIColorRect>();
    rect->width = rect->height = 80;
    o->AddComponent<BoxCollider>();
    o->AddComponent<UIButton>();
    o->AddComponent<Taps>();
    return o;
  }
  static std::vector<std::string>& TapsOn(GameObject* o) { return o->GetComponent<Taps>()->events; }

  // One frame with these actions, then one without (a key goes down and up).
  void Key(InputActions actions) {
    // The press and release flags are cleared by hand after each tick, so that one tap's edges are
    // not read again in the next frame. Two frames are enough for a whole tap, and tests read its
    // events straight after this call.
    scene.input.actions = actions;
    scene.Tick(kStep);
    scene.input.actions = {};
    scene.input.pointerDown = scene.input.pointerUp = false;
    scene.Tick(kStep);
    scene.input.pointerDown = scene.input.pointerUp = false;
  }
  // Clears the pointer edges but leaves scene.input.actions alone, so actions set by hand before
  // the call stay down for all n frames.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      scene.Tick(kStep);
      scene.input.pointerDown = scene.input.pointerUp = false;
    }
  }
  static InputActions Up() { InputActions a; a.up = true; return a; }
  static InputActions Down() { InputActions a; a.down = true; return a; }
  static InputActions Left() { InputActions a; a.left = true; return a; }
  static InputActions Right() { InputActions a; a.right = true; return a; }
  static InputActions Tab() { InputActions a; a.next = true; return a; }
  static InputActions ShiftTab() { InputActions a; a.previous = true; return a; }
  // Carries both meanings of the key: activate for ordinary focus and selectSwitch for step
  // scanning.
  static InputActions Enter() { InputActions a; a.activate = a.selectSwitch = true; return a; }
  // Null while the ring is hidden, even if the focus system still remembers a control, so
  // comparing with a button also checks that the ring shows.
  GameObject* Focused() const { return focus->RingShown() ? focus->Focused().Get() : nullptr; }

  Scene scene;
  uitest::RecordingCanvas canvas;
  UIFocusSystem* focus = nullptr;
};

TEST_F(FocusTest, ArrowsGoToTheNearestControlThatWayAndTabWalksTheRows) {
  GameObject* a = Button("a", -200, 100);
  GameObject* b = Button("b", 0, 100);
  GameObject* c = Button("c", 200, 100);
  GameObject* d = Button("d", -180, -100);
  GameObject* far = Button("far", 300, -320);
  Frames(1);
  Key(Tab());
  ASSERT_EQ(Focused(), a) << "the first key shows the ring on the first control, nothing more";
  EXPECT_TRUE(TapsOn(a).empty());
  // Right from c stays, as nothing lies that way. Down from b takes d, 180 aside and 200 ahead,
  // rather than `far`, which is 300 aside and 420 ahead. Tab reads the rows from the top and goes
  // round from `far` to a; Shift+Tab goes round the other way.
  struct Step {
    InputActions key;
    GameObject* lands;
  } steps[] = {{Right(), b}, {Right(), c}, {Right(), c}, {Left(), b}, {Down(), d}, {Up(), a},
               {Tab(), b},   {Tab(), c},   {Tab(), d},   {Tab(), far}, {Tab(), a}, {ShiftTab(), far}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    Key(steps[i].key);
    EXPECT_EQ(Focused(), steps[i].lands) << "step " << i << " went to " << (Focused() ? Focused()->name : "nothing");
  }
  // From `far`, c lies up and a little aside; right of c, `far` lies more aside than ahead.
  Key(Up());
  EXPECT_EQ(Focused(), c);
  Key(Right());
  EXPECT_EQ(Focused(), c) << "nothing that way: the ring stays (and shakes)";
}

TEST_F(FocusTest, ReadingOrderRunsRightToLeftInARightToLeftLanguage) {
  SpokenLanguage arabic("ar");
  if (!Translation::RightToLeft()) GTEST_SKIP() << "no Arabic catalogue built";
  GameObject* left = Button("left", -200, 0);
  GameObject* right = Button("right", 200, 0);
  Frames(1);
  // Both buttons stand at the same height, so only the reading direction decides which comes
  // first.
  Key(Tab());
  EXPECT_EQ(Focused(), right);
  Key(Tab());
  EXPECT_EQ(Focused(), left);
  Key(Right());
  EXPECT_EQ(Focused(), right) << "an arrow goes where it points, whatever the language";
}

TEST_F(FocusTest, OnlyWhatATapAtItsMiddleWouldReachTakesFocus) {
  GameObject* shown = Button("shown", 0, 0);
  GameObject* off = Button("off", 200, 0);
  off->SetActive(false);
  // This one and `off` lie straight to the right of `shown`, so the Right presses below would land
  // on them if they could take focus.
  GameObject* disabled = Button("disabled", 400, 0);
  disabled->GetComponent<UIButton>()->isEnabled = false;
  GameObject* faded = Button("faded", -200, 0);
  faded->GetComponent<UIColorRect>()->color.a = 0;
  GameObject* offScreen = Button("offScreen", 2000, 0);
  // Slid out of its list's window.
  GameObject* window = scene.CreateObject("window");
  auto* clip = window->AddComponent<UIPanel>();
  clip->clipping = UIPanel::Clipping::SoftClip;
  clip->clipCenter = {0, -200};
  clip->clipSize = {100, 100};
  // The window reaches from x -50 to 50, while this button spans 260 to 340, so none of it shows.
  GameObject* clipped = Button("clipped", 300, -200, window);
  // Covered by a card's backdrop laid over it.
  GameObject* under = Button("under", 0, 250);
  GameObject* card = scene.CreateObject("card");
  card->AddComponent<UIPanel>()->depth = 5;
  GameObject* backdrop = scene.CreateObject("backdrop", card);
  backdrop->localPosition = {0, 250, 0};
  backdrop->AddComponent<UIColorRect>()->width = 300;
  backdrop->AddComponent<BoxCollider>();
  Frames(1);
  Key(Tab());
  // Right and Tab take turns. With one control able to take focus, Right finds nothing and Tab
  // comes round to the same button. The check stands before the key, so the last key's landing is
  // looked at after the loop.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Focused(), shown);
    Key(i % 2 ? Tab() : Right());
  }
  for (GameObject* never : {off, disabled, faded, offScreen, clipped, under}) EXPECT_NE(Focused(), never);
}

TEST_F(FocusTest, ActivatingSendsATapAndAPopupKeepsFocusThenGivesItBack) {
  GameObject* play = Button("play", -200, 0);
  GameObject* other = Button("other", 200, 0);
  Frames(1);
  Key(Tab());
  Key(Right());
  ASSERT_EQ(Focused(), other);
  Key(Enter());
  EXPECT_EQ(TapsOn(other), (std::vector<std::string>{"press", "release", "click"})) << "exactly a tap";
  EXPECT_TRUE(TapsOn(play).empty());

  // A popup over everything: its backdrop takes every tap, its main action takes focus.
  GameObject* popup = scene.CreateObject("popup");
  popup->AddComponent<UIPanel>()->depth = 10;
  GameObject* backdrop = scene.CreateObject("backdrop", popup);
  auto* fill = backdrop->AddComponent<UIColorRect>();
  // Large enough to lie over play and other, so neither can be reached while the popup is up.
  fill->width = fill->height = 4000;
  backdrop->AddComponent<BoxCollider>();
  GameObject* no = Button("no", -100, -200, popup);
  GameObject* yes = Button("yes", 100, -200, popup);
  // Marks where focus begins in the popup; by reading order `no`, further left in the same row,
  // would come first.
  yes->AddComponent<FocusStart>();
  Frames(1);
  EXPECT_EQ(Focused(), yes);
  // Up is the telling key: play and other stand above the popup's buttons, and the repeated Tabs
  // would walk out to them if the popup did not hold focus.
  for (InputActions key : {Left(), Up(), Up(), Tab(), Tab(), Tab()}) {
    Key(key);
    EXPECT_TRUE(Focused() == yes || Focused() == no) << "focus stays inside the popup";
  }
  scene.Destroy(popup);
  Frames(2);
  EXPECT_EQ(Focused(), other) << "back where it was before the popup";
}

TEST_F(FocusTest, AMouseMoveOrATouchHidesTheRingUntilTheNextKey) {
  GameObject* a = Button("a", 0, 0);
  Frames(1);
  Key(Tab());
  ASSERT_EQ(Focused(), a);
  EXPECT_EQ(a->GetComponent<UIButton>()->GetState(), UIButton::State::Hover) << "the hover grow";
  scene.input.pointerMoved = true;
  Frames(1);
  // Frames does not clear this flag, so it is put back here; left on, it would count as another
  // move in the next frame.
  scene.input.pointerMoved = false;
  EXPECT_FALSE(focus->RingShown());
  Frames(1);
  EXPECT_NE(a->GetComponent<UIButton>()->GetState(), UIButton::State::Hover);
  Key(Enter());
  EXPECT_TRUE(focus->RingShown());
  EXPECT_TRUE(TapsOn(a).empty()) << "the key that brings the ring back presses nothing unseen";
}

TEST_F(FocusTest, MovingPastAPagedListsEdgeTurnsItsPage) {
  GameObject* list = scene.CreateObject("list");
  auto* pager = list->AddComponent<RowPager>();
  auto* window = list->AddComponent<UIPanel>();
  window->clipping = UIPanel::Clipping::SoftClip;
  // The window reaches from x -60 to 180 and holds two items, at 0 and 120. The next one, at 240,
  // is out of sight until the page turns.
  window->clipCenter = {60, 0};
  window->clipSize = {240, 100};
  std::vector<GameObject*> items;
  for (int i = 0; i < 5; ++i) items.push_back(Button("item" + std::to_string(i), float(i * 120), 0, list));
  GameObject* beside = Button("beside", 600, 0);
  Frames(1);
  Key(Tab());
  ASSERT_EQ(Focused(), items[0]);
  Key(Right());
  EXPECT_EQ(Focused(), items[1]);
  Key(Right());
  Frames(1);
  EXPECT_EQ(pager->turns, std::vector<int>{1});
  EXPECT_EQ(Focused(), items[2]) << "the first item the page brought in";
  // The first press goes to item 3 on the same page. The second turns the page, which can only
  // move on by one item, and lands on item 4.
  Key(Right());
  Key(Right());
  Frames(1);
  EXPECT_EQ(Focused(), items[4]) << "the last page ends with the last item";
  Key(Right());
  EXPECT_EQ(Focused(), beside) << "past the last page focus leaves the list";
  // From beside, focus goes to item 4, then item 3, and the third press turns back a page to item
  // 2.
  Key(Left());
  Key(Left());
  Key(Left());
  Frames(1);
  EXPECT_EQ(Focused(), items[2]);
  EXPECT_EQ(pager->turns, (std::vector<int>{1, 1, -1}));
}

TEST_F(FocusTest, TheAimMarkMovesOverItsPictureAndBitesWhereItStands) {
  GameObject* picture = scene.CreateObject("picture");
  auto* rect = picture->AddComponent<UIColorRect>();
  rect->width = 400;
  rect->height = 300;
  picture->AddComponent<BoxCollider>();
  picture->AddComponent<Taps>();
  auto* aim = picture->AddComponent<FocusAim>();
  // The mark may stand from -100 to 100 across and from -50 to 50 up, and it starts in the middle,
  // at 0, 0. The picture itself is larger, 400 × 300.
  aim->area = {-100, -50, 200, 100};
  picture->AddComponent<FocusStart>();
  GameObject* replay = Button("replay", 500, 0);
  Frames(1);
  Key(Tab());
  ASSERT_EQ(Focused(), picture);
  Vector2 at;
  ASSERT_TRUE(focus->AimMark(at));
  EXPECT_EQ(at, (Vector2{0, 0}));
  Key(Right());
  Key(Up());
  ASSERT_TRUE(focus->AimMark(at));
  EXPECT_EQ(at, (Vector2{40, 40}));
  // A second step of 40 would reach 80, so the mark is held at the area's edge, 50.
  Key(Up());
  ASSERT_TRUE(focus->AimMark(at));
  EXPECT_EQ(at.y, 50) << "the mark stays on its picture";
  Key(Enter());
  EXPECT_EQ(TapsOn(picture), (std::vector<std::string>{"press", "release", "click"}));
  EXPECT_EQ(scene.input.pointerPosition, (Vector2{40, 50})) << "the tap landed on the mark";
  // Three more steps of 40 from 40 would reach 160, well past the edge at 100, so by the last one
  // focus has moved to the button on the right.
  Key(Right());
  Key(Right());
  Key(Right());
  EXPECT_EQ(Focused(), replay) << "past the picture's edge the mark hands focus on";
  EXPECT_FALSE(focus->AimMark(at));
}

TEST_F(FocusTest, TheControllersBackIsTheBackKey) {
  Button("a", 0, 0);
  Frames(1);
  InputActions b;
  // Both flags are set together, as for a controller's B. Without scanning it counts as back; the
  // step scanning test sends the same pair and expects a move instead.
  b.padBack = b.moveSwitch = true;
  scene.input.actions = b;
  bool heard = false;
  struct BackListener : FrameSystem {
    bool* heard;
    // Once true it stays true, so the test need not know in which frame the back key was seen.
    void OnInput(Scene& s) override { *heard = *heard || s.input.backKeyDown; }
  };
  auto listener = std::make_unique<BackListener>();
  listener->heard = &heard;
  scene.AddSystem(std::move(listener));
  Frames(1);
  EXPECT_TRUE(heard);
}

class ScanTest : public FocusTest {
 protected:
  // Left empty so that each test calls Make once with its own options; the base's SetUp would
  // already have added a set of systems with the default ones.
  void SetUp() override {}
};

TEST_F(ScanTest, AutoScanningWalksByItselfAndAnySwitchPresses) {
  FocusOptions options;
  options.scan = FocusOptions::Scan::Auto;
  // Half a second is 30 frames of 1/60, so each Frames(30) below covers one step of the scan.
  options.scanSeconds = 0.5;
  int ticks = 0;
  // Counts the moves only: showing the ring on a is not a step, so going on to b and then c gives
  // 2.
  options.onScanStep = [&] { ++ticks; };
  Make(options);
  GameObject* a = Button("a", -200, 0);
  GameObject* b = Button("b", 0, 0);
  GameObject* c = Button("c", 200, 0);
  Frames(1);
  EXPECT_EQ(Focused(), a) << "scanning shows the ring without a key";
  Frames(30);
  EXPECT_EQ(Focused(), b);
  Frames(30);
  EXPECT_EQ(Focused(), c);
  EXPECT_EQ(ticks, 2);
  EXPECT_GT(scene.SecondsUntilDue(), 0.3) << "the loop may sleep until the next step";
  InputActions pad;
  pad.moveSwitch = true;  // a controller's X: in auto, any switch presses
  Key(pad);
  EXPECT_EQ(TapsOn(c), (std::vector<std::string>{"press", "release", "click"}));
  // c is the last control, so the next step after the press goes round to the first.
  Frames(30);
  EXPECT_EQ(Focused(), a) << "round again";
}

TEST_F(ScanTest, StepScanningMovesWithOneSwitchAndPressesWithTheOther) {
  FocusOptions options;
  options.scan = FocusOptions::Scan::Step;
  Make(options);
  GameObject* a = Button("a", -200, 0);
  GameObject* b = Button("b", 200, 0);
  // Two seconds of frames, in which a timed scan would have moved on.
  Frames(120);
  EXPECT_EQ(Focused(), a) << "nothing moves by itself";
  InputActions space;
  // Space carries both flags, and while step scanning the move must win over activate.
  space.activate = space.moveSwitch = true;
  Key(space);
  EXPECT_EQ(Focused(), b);
  EXPECT_TRUE(TapsOn(a).empty() && TapsOn(b).empty()) << "the move switch presses nothing";
  Key(Enter());
  EXPECT_EQ(TapsOn(b), (std::vector<std::string>{"press", "release", "click"}));
  InputActions padB;
  padB.padBack = padB.moveSwitch = true;
  scene.input.actions = padB;
  // One frame only: the action is still set, and the flag is read before another frame can change
  // it. With b the last control, the move goes round to a.
  Frames(1);
  EXPECT_FALSE(scene.input.backKeyDown) << "a switch on a controller's B moves, it does not go back";
  EXPECT_EQ(Focused(), a);
}

TEST_F(ScanTest, ScanningStepsTheAimThroughItsBiteSpots) {
  FocusOptions options;
  options.scan = FocusOptions::Scan::Step;
  Make(options);
  GameObject* picture = scene.CreateObject("picture");
  picture->AddComponent<UIColorRect>()->width = 400;
  picture->AddComponent<BoxCollider>();
  auto* aim = picture->AddComponent<FocusAim>();
  aim->area = {-90, -45, 180, 90};
  GameObject* next = Button("next", 400, 0);
  Frames(1);
  // No key has been sent: scanning shows the ring, and the mark on its first spot, by itself.
  ASSERT_EQ(Focused(), picture);
  const auto spots = aim->Spots();
  // Stops the test here if the area gives another number of spots, since both are read by index
  // below.
  ASSERT_EQ(spots.size(), 2u);
  InputActions step;
  step.moveSwitch = true;
  Vector2 at;
  ASSERT_TRUE(focus->AimMark(at));
  EXPECT_EQ(at, spots[0]);
  Key(step);
  ASSERT_TRUE(focus->AimMark(at));
  EXPECT_EQ(at, spots[1]);
  Key(step);
  EXPECT_EQ(Focused(), next) << "after the last spot the scan goes on";
}
}  // namespace
