#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/PointerReceiver.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIDragObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"

namespace {
using uitest::UIFixture;

// Keeps presses, releases and clicks in order of arrival, so one comparison checks both their
// number and their sequence. Drags are summed, so a gesture made of several moves yields its
// total.
class Probe : public Component, public PointerReceiver {
  DECLARE_COMPONENT(Probe)
 public:
  std::vector<std::string> events;
  Vector2 dragged;
  void OnPress(bool down) override { events.push_back(down ? "press" : "release"); }
  void OnClick() override { events.push_back("click"); }
  void OnDrag(Vector2 d) override {
    dragged = dragged + d;
  }
};
void Probe::VisitHandles(HandleVisitor&) {}

class UIInputSystemTest : public UIFixture {
 protected:
  // A 100×100 tappable square at (x, y) with a widget of `depth`.
  GameObject* Square(const std::string& name, float x, float y, int depth = 0, GameObject* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent);
    o->localPosition = {x, y, 0};
    // Neither the widget nor the collider gets a size here, so the 100×100 square rests on their
    // defaults.
    o->AddComponent<UIColorRect>()->depth = depth;
    o->AddComponent<BoxCollider>();
    o->AddComponent<Probe>();
    return o;
  }
  // Returns the live list, so a test can clear it between gestures. The object must carry a Probe,
  // as the result of GetComponent is used unchecked.
  static std::vector<std::string>& Events(GameObject* o) { return o->GetComponent<Probe>()->events; }
  using Events_t = std::vector<std::string>;
};

TEST_F(UIInputSystemTest, HitTestPicksTheTopmostEnabledCollider) {
  GameObject* front = Square("front", 20, 0, 5);  // earlier in the tree, but deeper
  GameObject* back = Square("back", 0, 0, 0);
  scene.CreateObject("later")->AddComponent<UIColorRect>();  // no collider: never hit
  // Front covers x from -30 to 70 and back from -50 to 50, so x 10 lies in both and x -45 in back
  // alone.
  EXPECT_EQ(inputSystem->HitTest({10, 0}), front);
  EXPECT_EQ(inputSystem->HitTest({-45, 0}), back) << "only back covers this point";
  EXPECT_EQ(inputSystem->HitTest({200, 0}), nullptr);

  front->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(inputSystem->HitTest({10, 0}), back) << "a switched-off collider lets the tap through";
  // Switched on again so that the next check depends on the inactive object alone.
  front->GetComponent<BoxCollider>()->SetEnabled(true);
  front->SetActive(false);
  EXPECT_EQ(inputSystem->HitTest({10, 0}), back);
}

TEST_F(UIInputSystemTest, TopmostFollowsPanelDepthAndTreeOrder) {
  auto* panel = scene.CreateObject("popup")->AddComponent<UIPanel>();
  panel->depth = 3;
  GameObject* inPopup = Square("inPopup", 0, 0, -10, panel->gameObject());
  GameObject* high = Square("high", 0, 0, 50);  // in the root panel: under the popup anyway
  EXPECT_EQ(inputSystem->HitTest({0, 0}), inPopup);
  panel->depth = -1;  // now under the root panel
  GameObject* same = Square("same", 0, 0, 50);  // same depth as "high", later in the tree
  EXPECT_EQ(inputSystem->HitTest({0, 0}), same);
  // With the later of the two equals gone, the earlier one is next, still above the popup at panel
  // depth -1.
  same->SetActive(false);
  EXPECT_EQ(inputSystem->HitTest({0, 0}), high);

  // A collider without a widget sits at depth 0 of its panel, in tree order.
  GameObject* bare = scene.CreateObject("bare", panel->gameObject());
  bare->AddComponent<BoxCollider>()->size = {500, 500};
  // Lifts the popup's content above the root panel again; inside it, bare at depth 0 beats inPopup
  // at -10.
  panel->depth = 1;
  EXPECT_EQ(inputSystem->HitTest({0, 0}), bare);
}

TEST_F(UIInputSystemTest, RotatedAndScaledCollidersUseTheObjectTransform) {
  GameObject* bar = scene.CreateObject("bar");
  auto* box = bar->AddComponent<BoxCollider>();
  box->size = {200, 20};
  bar->localRotation = Quaternion::FromEulerZ(90);  // now 20 wide and 200 tall
  // The turned box reaches 100 up and down but only 10 to each side.
  EXPECT_TRUE(box->ContainsWorld({0, 90}));
  EXPECT_FALSE(box->ContainsWorld({90, 0}));
  bar->localRotation = Quaternion::Identity();
  bar->localScale = {2, 0.5f, 1};  // 400 × 10
  // Half of 400 × 10 is 200 by 5, so x 190 is inside and y 8 is outside.
  EXPECT_TRUE(box->ContainsWorld({190, 0}));
  EXPECT_FALSE(box->ContainsWorld({0, 8}));
  // A zero scale has no inverse to bring the point into the box's space, so this case must end as
  // a plain miss.
  bar->localScale = {0, 1, 1};
  EXPECT_FALSE(box->ContainsWorld({0, 0})) << "a collider scaled to nothing has no area";

  GameObject* parent = scene.CreateObject("parent");
  parent->localPosition = {300, 0, 0};
  parent->localScale = {2, 2, 1};
  GameObject* child = Square("child", 10, 0, 0, parent);  // 200 wide, centred at 320
  // The parent's scale also doubles the child's offset: 300 + 2 × 10 = 320, which gives x from 220
  // to 420 and y from -100 to 100.
  EXPECT_EQ(inputSystem->HitTest({410, 90}), child);
  EXPECT_EQ(inputSystem->HitTest({425, 0}), nullptr);
}

TEST_F(UIInputSystemTest, TapPressesAndClicksOnce) {
  GameObject* button = Square("button", 0, 0);
  finger.PressAt({5, 5});
  EXPECT_EQ(Events(button), (Events_t{"press"}));
  EXPECT_EQ(inputSystem->Pressed(), ObjectRef(button));
  // A move of no distance must not cost the tap its click.
  finger.MoveTo({5, 5});
  finger.Release();
  EXPECT_EQ(Events(button), (Events_t{"press", "release", "click"}));
  EXPECT_TRUE(inputSystem->Pressed().IsNull());
  scene.RunFrames(3);  // nothing more arrives once the pointer is up
  EXPECT_EQ(Events(button).size(), 3u);

  Events(button).clear();
  // The input is filled in by hand because the finger presses and releases in separate steps. The
  // press has to be handled before the release of the same frame, or no click comes out.
  scene.input = {};  // down and up within one frame, as a quick mouse click can come
  scene.input.pointerPosition = {5, 5};
  scene.input.pointerDown = scene.input.pointerUp = true;
  scene.Tick(kStep);
  EXPECT_EQ(Events(button), (Events_t{"press", "release", "click"}));
}

TEST_F(UIInputSystemTest, ReleaseAwayFromTheColliderIsNoClick) {
  GameObject* button = Square("button", 0, 0);
  GameObject* other = Square("other", 300, 0);
  finger.PressAt({0, 0});
  finger.MoveTo({300, 0});
  finger.Release();
  // The pressed object still hears the release, so it can leave its pressed state, but x 300 lies
  // outside its -50 to 50 and the click is dropped.
  EXPECT_EQ(Events(button), (Events_t{"press", "release"}));
  EXPECT_TRUE(Events(other).empty()) << "the release goes to the pressed object only";
}

// A card that comes over a held button (an ad arriving as the screen opens) takes the release:
// the button under it is not clicked, and neither is the card, which was never pressed.
TEST_F(UIInputSystemTest, ACardThatCameOverAHeldButtonTakesTheRelease) {
  GameObject* button = Square("button", 0, 0);
  GameObject* card = Square("card", 0, 0, 10);
  card->SetActive(false);
  finger.PressAt({0, 0});
  card->SetActive(true);
  finger.Release();
  EXPECT_EQ(Events(button), (Events_t{"press", "release"}));
  EXPECT_TRUE(Events(card).empty());
  card->SetActive(false);  // gone again: the next tap clicks as before
  finger.PressAt({0, 0});
  finger.Release();
  EXPECT_EQ(Events(button), (Events_t{"press", "release", "press", "release", "click"}));
}

TEST_F(UIInputSystemTest, PressedObjectDestroyedWhileHeldIsForgotten) {
  GameObject* button = Square("button", 0, 0);
  finger.PressAt({0, 0});
  scene.Destroy(button);
  // A frame runs between the destroy and the release, so the input system has to let go of an
  // object that vanished while held.
  scene.Tick(kStep);
  finger.ReleaseAt({0, 0});  // must not reach freed memory
  EXPECT_TRUE(inputSystem->Pressed().IsNull());
  EXPECT_EQ(scene.FindByName("button"), nullptr);
}

TEST_F(UIInputSystemTest, DragMovesTheTargetInItsParentsSpace) {
  GameObject* parent = scene.CreateObject("parent");
  parent->localScale = {2, 2, 1};
  GameObject* tool = Square("tool", 0, 0, 0, parent);
  tool->AddComponent<UIDragObject>();
  finger.PressAt({0, 0});
  finger.MoveTo({40, 10});
  finger.MoveTo({60, 30});
  finger.Release();
  EXPECT_FLOAT_EQ(tool->localPosition.x, 30);  // 60 world units at scale 2
  EXPECT_FLOAT_EQ(tool->localPosition.y, 15);
  // The probe on the same object gets the drag in world units, 40 and then 20, without the
  // division by the parent's scale.
  EXPECT_FLOAT_EQ(tool->GetComponent<Probe>()->dragged.x, 60);
}

TEST_F(UIInputSystemTest, CopiedDragHandleMovesTheCopiedTarget) {
  GameObject* templ = scene.CreateObject("tool");
  GameObject* body = scene.CreateObject("body", templ);
  GameObject* grip = Square("grip", 0, 0, 0, templ);
  grip->AddComponent<UIDragObject>()->target = body;
  // The copied handle must lead to the copy's own body; if it kept the template's, the drag below
  // would move the wrong part.
  GameObject* copy = scene.Instantiate(templ);
  // Moves the copy clear of the template, so the press at x 400 can only hit the copy's grip.
  copy->localPosition = {400, 0, 0};
  finger.PressAt({400, 0});
  finger.MoveTo({430, 0});
  finger.Release();
  EXPECT_FLOAT_EQ(copy->FindChild("body")->localPosition.x, 30);
  EXPECT_FLOAT_EQ(body->localPosition.x, 0) << "the template's part stays";
  scene.Destroy(copy->FindChild("body"));
  scene.Tick(kStep);
  finger.PressAt({400, 0});
  finger.MoveTo({450, 0});  // the target is gone: the handle resolves to nothing, the grip stays
  finger.Release();
  // A drag object whose target was never set moves its own object, as in the test above. One whose
  // target is gone must not fall back to that.
  EXPECT_FLOAT_EQ(copy->FindChild("grip")->localPosition.x, 0);
}

TEST_F(UIInputSystemTest, ScrollViewHearsChildDragsAndKeepsItsWindow) {
  GameObject* list = scene.CreateObject("list");
  auto* panel = list->AddComponent<UIPanel>();
  panel->clipping = UIPanel::Clipping::SoftClip;
  panel->clipSize = {400, 200};
  auto* view = list->AddComponent<UIScrollView>();
  view->movement = UIScrollView::Movement::Horizontal;
  // Keeps the list where the drag leaves it; the next test covers the spring back, which is on by
  // default.
  view->restrictWithinPanel = false;
  GameObject* item = Square("item", 0, 0, 0, list);
  Square("farItem", 300, 0, 0, list);  // outside the window: cannot be tapped
  // The window spans x from -200 to 200 and farItem starts at 250.
  EXPECT_EQ(inputSystem->HitTest({300, 0}), nullptr);

  finger.PressAt({0, 0});
  finger.MoveTo({-50, 20});
  finger.Release();
  EXPECT_FLOAT_EQ(list->localPosition.x, -50);
  EXPECT_FLOAT_EQ(list->localPosition.y, 0) << "horizontal lists ignore vertical drags";
  // The clip centre moves against the list, so the window's left edge stays at -50 + 50 - 200 =
  // -200.
  EXPECT_FLOAT_EQ(panel->clipCenter.x, 50);
  EXPECT_FLOAT_EQ(panel->WorldClipRect().x, -200) << "the window stays on screen";
  // The item travelled with the finger and is still under it at the release, so the length of the
  // drag withholds the click, not a miss.
  EXPECT_EQ(Events(item), (Events_t{"press", "release"})) << "scrolling is no tap";

  Events(item).clear();
  // The item now sits at x -50. A move of 5 must stay below the distance that turns a press into a
  // scroll.
  finger.PressAt({-50, 0});
  finger.MoveTo({-45, 0});  // a small wobble still taps
  finger.Release();
  EXPECT_EQ(Events(item), (Events_t{"press", "release", "click"}));
}

TEST_F(UIInputSystemTest, ScrollViewSpringsBackWithinTheWindowAfterADrag) {
  GameObject* list = scene.CreateObject("list");
  auto* panel = list->AddComponent<UIPanel>();
  panel->clipping = UIPanel::Clipping::SoftClip;
  panel->clipSize = {400, 200};
  list->AddComponent<UIScrollView>();
  for (int i = 0; i < 8; ++i) Square("item" + std::to_string(i), -150 + 100 * i, 0, 0, list);  // -200 .. 600

  finger.PressAt({0, 0});
  finger.MoveTo({-150, 0});  // within the content: stays
  finger.Release();
  scene.RunFor(1);
  // The content now spans -350 to 450 and still fills the window from -200 to 200, so nothing
  // pulls it back.
  EXPECT_FLOAT_EQ(list->localPosition.x, -150);

  finger.PressAt({0, 0});
  // The list goes from -150 to 250, so its content starts at x 50 instead of -200.
  finger.MoveTo({400, 0});  // pulls the start 250 units into the window
  finger.Release();
  scene.RunFor(2);
  EXPECT_FLOAT_EQ(list->localPosition.x, 0) << "the first item is back at the window's left edge";
  EXPECT_FLOAT_EQ(panel->WorldClipRect().x, -200);

  finger.PressAt({0, 0});
  finger.MoveTo({-900, 0});  // drags the end far past the window's right edge
  finger.Release();
  scene.RunFor(2);
  // The content's end at 600 has to meet the window's edge at 200, which puts the list at 200 -
  // 600 = -400.
  EXPECT_FLOAT_EQ(list->localPosition.x, -400) << "the last item rests at the right edge";
}

}  // namespace
