/*
 * Checks what Scene::Instantiate does with the handles and bindings that components hold: those
 * pointing into the copied tree must move to the copy's own objects, and those pointing outside it
 * must stay. Components show their handles through VisitHandles, and the tests compare the copy's
 * handles with the template, child and outsider built in SetUp. The template is inactive, so its
 * components do not awake, nor do those of a copy until it is switched on. Destroy only takes full
 * effect in a Tick, so tests that need an object gone call both.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace {
class Panel : public Component {
  DECLARE_COMPONENT(Panel)
 public:
  ObjectRef inside;
  ObjectRef outside;
  std::vector<ObjectRef> list;
  int awakes = 0;
  std::vector<std::string> taps;
  void Awake() override { ++awakes; }
  // Adds the owner's name at the time of the call, so a test can tell which panel was reached:
  // "tap@copy" or "tap@template".
  void OnTap(const std::string& what) { taps.push_back(what + "@" + gameObject()->name); }
  void OnObject(GameObject* o) { taps.push_back(o ? o->name : "null"); }
};
// Handles left out here would still point at the template's objects after a copy.
void Panel::VisitHandles(HandleVisitor& visit) { visit(inside, outside, list); }

class Button : public Component {
  DECLARE_COMPONENT(Button)
 public:
  Binding onClick;
};
void Button::VisitHandles(HandleVisitor& visit) { visit(onClick); }

// Builds its list one handle at a time while it is copied, as ordinary C++ does: the list
// moves to new memory as it grows, so nothing may keep the addresses of its handles.
class GrowingList : public Component {
  DECLARE_COMPONENT(GrowingList)
 public:
  std::vector<ObjectRef> items;
  std::map<std::string, Binding> named;
  // Declaring a copy constructor removes the implicit default one, which is still needed to add
  // the component in the first place.
  GrowingList() = default;
  GrowingList(const GrowingList& other) : Component(other) {
    for (const ObjectRef& item : other.items) items.push_back(item);
    for (const auto& [name, binding] : other.named) named.emplace(name, binding);
  }
};
void GrowingList::VisitHandles(HandleVisitor& visit) { visit(items, named); }

// Shows only one of its two handles.
class Forgetful : public Component {
  DECLARE_COMPONENT(Forgetful)
 public:
  ObjectRef shown;
  ObjectRef forgotten;
};
void Forgetful::VisitHandles(HandleVisitor& visit) { visit(shown); }

class CopyTest : public ::testing::Test {
 protected:
  // template: root(Panel) -> child(Button bound to root's Panel), plus an outside object
  void SetUp() override {
    outsider = scene.CreateObject("outsider");
    templ = scene.CreateObject("template");
    // Switched off before the components are added, so that the panel's Awake does not run and its
    // count stays 0.
    templ->SetActive(false);
    child = scene.CreateObject("child", templ);
    panel = templ->AddComponent<Panel>();
    panel->inside = child->Ref();
    panel->outside = outsider->Ref();
    // One handle of each kind in the same list, so the copy has to decide per element and not per
    // list.
    panel->list = {child->Ref(), outsider->Ref()};
    auto* button = child->AddComponent<Button>();
    // The target sits on the button's parent: outside the button's own object, yet inside the tree
    // that is copied.
    button->onClick = Binding::Of(panel, &Panel::OnTap, std::string("tap"));
  }
  Scene scene;
  GameObject* outsider;
  GameObject* templ;
  GameObject* child;
  Panel* panel;
};

TEST_F(CopyTest, HandlesInsideThePointAtTheCopyAndOutsideStay) {
  // The new parent is also the object the outside handles point at, so being put under it must not
  // change them.
  GameObject* copy = scene.Instantiate(templ, outsider);
  copy->name = "copy";
  auto* p = copy->GetComponent<Panel>();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p, panel);
  GameObject* copiedChild = copy->Child(0);
  EXPECT_EQ(p->inside.Get(), copiedChild);
  EXPECT_EQ(p->outside.Get(), outsider);
  EXPECT_EQ(p->list[0].Get(), copiedChild);
  EXPECT_EQ(p->list[1].Get(), outsider);
  EXPECT_EQ(panel->inside.Get(), child);  // the template is untouched

  // The copied button's binding calls the copied panel, not the template's.
  copiedChild->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(p->taps, std::vector<std::string>{"tap@copy"});
  EXPECT_TRUE(panel->taps.empty());
}

TEST_F(CopyTest, CopyOfInactiveTemplateAwakesOnlyWhenSwitchedOn) {
  GameObject* copy = scene.Instantiate(templ, nullptr);
  auto* p = copy->GetComponent<Panel>();
  scene.Tick(0.1);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(p->awakes, 0);
  copy->SetActive(true);
  EXPECT_EQ(p->awakes, 1);
  EXPECT_EQ(panel->awakes, 0);
}

TEST_F(CopyTest, BindingToDestroyedComponentDoesNothing) {
  GameObject* copy = scene.Instantiate(templ, nullptr);
  // Taken by value, because the button that holds the original goes away with the copy.
  Binding binding = copy->Child(0)->GetComponent<Button>()->onClick;
  scene.Destroy(copy);
  scene.Tick(0.1);
  EXPECT_EQ(binding.Target(), nullptr);
  binding.Invoke();  // no crash, no call
}

TEST_F(CopyTest, ObjectArgumentOfBindingIsRepointed) {
  // Target and argument both lie in the copied tree, so both have to move. Only the copy's child
  // is renamed below: had the argument stayed behind, the panel would record "child".
  child->GetComponent<Button>()->onClick = Binding::Of(panel, &Panel::OnObject, child);
  GameObject* copy = scene.Instantiate(templ, nullptr);
  copy->Child(0)->name = "copied child";
  copy->Child(0)->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(copy->GetComponent<Panel>()->taps, std::vector<std::string>{"copied child"});
}

TEST_F(CopyTest, CopyingATemplateBeingDestroyedStillGivesAWholeCopy) {
  Ref<Panel> original(panel);
  // The template is only marked here and goes away in the Tick below, so it can still be copied.
  // The mark itself must not carry over, or that same Tick would take the copy too.
  scene.Destroy(templ);
  GameObject* copy = scene.Instantiate(templ, nullptr);
  scene.Tick(0.1);
  EXPECT_FALSE(original);  // the template is gone
  ASSERT_NE(copy->Ref().Get(), nullptr);
  EXPECT_FALSE(copy->IsPendingDestroy());
  EXPECT_EQ(copy->GetComponent<Panel>()->inside.Get(), copy->Child(0));
}

TEST_F(CopyTest, ListsFilledWhileCopiedArePointedAtTheCopy) {
  Log::Clear();
  auto* list = templ->AddComponent<GrowingList>();
  // The fixture's child is already Child(0) of the template, so item i becomes Child(i + 1): item
  // 0 is Child(1) and item 39 is Child(40).
  for (int i = 0; i < 40; ++i) list->items.push_back(scene.CreateObject("item", templ)->Ref());
  list->items.push_back(outsider->Ref());
  list->named.emplace("tap", Binding::Of(panel, &Panel::OnTap, std::string("tap")));
  list->named.emplace("object", Binding::Of(panel, &Panel::OnObject, child));

  GameObject* copy = scene.Instantiate(templ, nullptr);
  auto* copied = copy->GetComponent<GrowingList>();
  ASSERT_EQ(copied->items.size(), 41u);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(copied->items[size_t(i)].Get(), copy->Child(i + 1)) << i;
  EXPECT_EQ(copied->items[40].Get(), outsider);
  EXPECT_EQ(copied->named["tap"].Target(), copy->GetComponent<Panel>());
  copy->Child(0)->name = "copied child";
  copied->named["object"].Invoke();  // the bound object is the copy's child, called on the copy
  EXPECT_EQ(copy->GetComponent<Panel>()->taps, std::vector<std::string>{"copied child"});
  EXPECT_EQ(Log::Count("Copy of a", LogLevel::Error), 0);
}

TEST_F(CopyTest, AHandleMissingFromVisitHandlesIsNamedInTheLog) {
  Log::Clear();
  auto* forgetful = child->AddComponent<Forgetful>();
  forgetful->shown = child->Ref();
  // Both handles have the same target, so the only difference between them is that VisitHandles
  // shows one and not the other.
  forgetful->forgotten = child->Ref();
  GameObject* copy = scene.Instantiate(templ, nullptr);
  auto* copied = copy->Child(0)->GetComponent<Forgetful>();
  EXPECT_EQ(copied->shown.Get(), copy->Child(0));
  EXPECT_EQ(copied->forgotten.Get(), child);  // left as it was, never written through
  EXPECT_EQ(Log::Count("Copy of a Forgetful: it copied 2 handles but its VisitHandles shows 1", LogLevel::Error), 1);
  EXPECT_EQ(Log::Count("Copy of a", LogLevel::Error), 1);  // Panel and Button show all theirs
}

TEST_F(CopyTest, KeepWorldPositionPlacesCopyWhereTheOriginalStands) {
  templ->localPosition = {30, 40, 0};
  outsider->localPosition = {10, 10, 0};
  // With the last argument true the world position is kept and the local one worked out from the
  // new parent: x stays 30, and 30 - 10 leaves 20 as the local x.
  GameObject* copy = scene.Instantiate(templ, outsider, true);
  EXPECT_FLOAT_EQ(copy->WorldPosition().x, 30);
  EXPECT_FLOAT_EQ(copy->localPosition.x, 20);
}
}  // namespace
