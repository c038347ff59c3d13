/*
 * Drives a Scene by hand, one Tick per frame, and checks which component callbacks run, in what
 * order and for which objects. A recording component appends its id and the callback's name to one
 * shared list, and tests compare that list with the sequence they expect, clearing it midway to
 * look at a single step. Other tests cover handles to destroyed objects, the finders, world
 * positions and scene loading. The last test uses a component that changes the scene from inside
 * its own Update, to show when such a change takes hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace {
std::vector<std::string> events;

// The id is read when a callback runs, not when the component is added. On an active object Awake
// and OnEnable run inside AddComponent, so an id assigned afterwards shows only in later entries.
class Recorder : public Component {
  DECLARE_COMPONENT(Recorder)
 public:
  std::string id = "r";
  void Awake() override { events.push_back(id + ".Awake"); }
  void OnEnable() override { events.push_back(id + ".OnEnable"); }
  void Start() override { events.push_back(id + ".Start"); }
  void Update() override { events.push_back(id + ".Update"); }
  void OnDisable() override { events.push_back(id + ".OnDisable"); }
  void OnDestroy() override { events.push_back(id + ".OnDestroy"); }
  void OnApplicationQuit() override { events.push_back(id + ".Quit"); }
};
void Recorder::VisitHandles(HandleVisitor&) {}

class LifecycleTest : public ::testing::Test {
 protected:
  // The list outlives a test, and the exact comparisons below would otherwise see entries from
  // earlier ones.
  void SetUp() override { events.clear(); }
  Scene scene;
};

TEST_F(LifecycleTest, StepsRunInOrderOverAnObjectsLife) {
  GameObject* o = scene.CreateObject("o");
  o->AddComponent<Recorder>();
  EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  scene.Tick(0.1);
  scene.Tick(0.1);
  o->SetActive(false);
  o->SetActive(true);
  // Only marks the object: the next Tick still updates it, then disables and destroys it. That
  // gives three Updates for three ticks, while Awake and Start appear once despite the switch off
  // and on.
  scene.Destroy(o);
  scene.Tick(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update",
                                              "r.OnDisable", "r.OnEnable", "r.Update", "r.OnDisable",
                                              "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectAwakesWhenSwitchedOnAndNeverIfNot) {
  GameObject* parent = scene.CreateObject("parent");
  parent->SetActive(false);
  GameObject* child = scene.CreateObject("child", parent);
  child->AddComponent<Recorder>();
  scene.Tick(0.1);
  EXPECT_TRUE(events.empty());
  // The child's own switch stays on; it is the parent's that makes it inactive, and so holds back
  // Awake.
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());

  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));

  // An object destroyed without ever being active gets no OnDestroy.
  events.clear();
  GameObject* never = scene.CreateObject("never");
  never->SetActive(false);
  never->AddComponent<Recorder>()->id = "n";
  scene.Destroy(never);
  scene.Tick(0.1);
  // Counts one entry instead of expecting an empty list, because the first child is active by now
  // and logs its own callbacks in the same tick.
  EXPECT_EQ(std::count(events.begin(), events.end(), "n.OnDestroy"), 0);
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStartsWhenEnabled) {
  GameObject* o = scene.CreateObject("o");
  auto* r = o->AddComponent<Recorder>();
  // Comes before the first tick, so Awake has run but Start is still owed; it is paid on the first
  // tick after enabling, just ahead of Update.
  r->SetEnabled(false);
  events.clear();
  scene.Tick(0.1);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(r->HasStarted());
  r->SetEnabled(true);
  scene.Tick(0.1);
  EXPECT_EQ(events, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, ShutdownRunsQuitThenDestruction) {
  GameObject* o = scene.CreateObject("o");
  o->AddComponent<Recorder>();
  scene.Tick(0.1);
  events.clear();
  scene.Shutdown();
  EXPECT_EQ(events, (std::vector<std::string>{"r.Quit", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_EQ(scene.ObjectCount(), 0);
}

class Destroyer : public Component {
  DECLARE_COMPONENT(Destroyer)
 public:
  ObjectRef victim;
  bool sawVictimAfterDestroy = false;
  void Update() override {
    if (GameObject* v = victim.Get()) {
      v->OwnerScene().Destroy(v);
      v->OwnerScene().Destroy(v);  // twice is harmless
      // The null test comes first so that a handle already emptied is not dereferenced.
      sawVictimAfterDestroy = victim.Get() != nullptr && victim->name == "victim";
    }
  }
};
void Destroyer::VisitHandles(HandleVisitor& visit) { visit(victim); }

TEST_F(LifecycleTest, DestroyTakesEffectAtFrameEndWithChildren) {
  GameObject* victim = scene.CreateObject("victim");
  GameObject* kid = scene.CreateObject("kid", victim);
  kid->AddComponent<Recorder>()->id = "kid";
  // Handles are taken while both objects live, since a raw pointer could not be asked afterwards
  // whether its object is gone.
  ObjectRef victimRef = victim->Ref(), kidRef = kid->Ref();
  auto* killer = scene.CreateObject("killer")->AddComponent<Destroyer>();
  killer->victim = victimRef;

  scene.Tick(0.1);
  EXPECT_TRUE(killer->sawVictimAfterDestroy);  // same-frame read still works
  EXPECT_FALSE(victimRef);
  EXPECT_FALSE(kidRef);
  EXPECT_EQ(scene.FindByName("kid"), nullptr);
  EXPECT_NE(std::find(events.begin(), events.end(), "kid.OnDestroy"), events.end());
  scene.Tick(0.1);  // nothing left to do, no crash
}

TEST_F(LifecycleTest, FreedSlotIsReusedButOldHandlesStayEmpty) {
  GameObject* a = scene.CreateObject("a");
  ObjectRef old = a->Ref();
  scene.Destroy(a);
  scene.Tick(0.1);
  GameObject* b = scene.CreateObject("b");
  // Both handles carry the same index, so the index alone cannot tell whether a handle still
  // refers to its object.
  EXPECT_EQ(b->Ref().Index(), old.Index());
  EXPECT_EQ(old.Get(), nullptr);
  EXPECT_EQ(b->Ref().Get(), b);
}

TEST_F(LifecycleTest, FindersSeeOnlyActiveObjects) {
  GameObject* a = scene.CreateObject("a");
  a->tag = "T";
  GameObject* b = scene.CreateObject("b", a);
  b->tag = "T";
  b->AddComponent<Recorder>();
  EXPECT_EQ(scene.FindWithTag("T"), a);
  EXPECT_EQ(scene.CountWithTag("T"), 2);
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), b->GetComponent<Recorder>());
  // Hides b from the finders too, although b's own switch is on. FindChild, asked on the parent
  // directly, still returns it.
  a->SetActive(false);
  EXPECT_EQ(scene.FindWithTag("T"), nullptr);
  EXPECT_EQ(scene.CountWithTag("T"), 0);
  EXPECT_EQ(scene.FindByName("b"), nullptr);
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(a->FindChild("b"), b);
}

TEST_F(LifecycleTest, WorldPositionFollowsParents) {
  GameObject* root = scene.CreateObject("root");
  root->localPosition = {100, 50, 0};
  root->localScale = {2, 2, 1};
  GameObject* child = scene.CreateObject("child", root);
  child->localPosition = {10, 5, 0};
  // The parent's scale applies before its position: 100 + 2 * 10 = 120 and 50 + 2 * 5 = 60.
  EXPECT_FLOAT_EQ(child->WorldPosition().x, 120);
  EXPECT_FLOAT_EQ(child->WorldPosition().y, 60);
  root->localRotation = Quaternion::FromEulerZ(90);
  // The scaled offset (20, 10) turned by 90 degrees becomes (-10, 20), giving (90, 70).
  EXPECT_NEAR(child->WorldPosition().x, 90, 1e-3);
  EXPECT_NEAR(child->WorldPosition().y, 70, 1e-3);
  // Has to undo the parent's position, rotation and scale: the local position that lands on the
  // origin here is (-25, 50).
  child->SetWorldPosition({0, 0, 0});
  EXPECT_NEAR(child->WorldPosition().x, 0, 1e-3);
  EXPECT_NEAR(child->WorldPosition().y, 0, 1e-3);
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyObjectsMarkedToStay) {
  GameObject* kept = scene.CreateObject("kept");
  GameObject* keptChild = scene.CreateObject("keptChild", kept);
  scene.DontDestroyOnLoad(keptChild);  // marks its root
  GameObject* gone = scene.CreateObject("gone");
  ObjectRef goneRef = gone->Ref();
  // The callback fills the new scene. The unmarked object is gone when the call returns, with no
  // tick in between.
  scene.LoadScene([](Scene& s) { s.CreateObject("fresh"); });
  EXPECT_NE(scene.FindByName("kept"), nullptr);
  EXPECT_NE(scene.FindByName("keptChild"), nullptr);
  EXPECT_NE(scene.FindByName("fresh"), nullptr);
  EXPECT_FALSE(goneRef);
}
}  // namespace

namespace {
// Switches things in its Update: what it switches off later in the same phase is skipped,
// what it switches on waits for the next phase, as when the list was gathered every frame.
class Switcher : public Component {
  DECLARE_COMPONENT(Switcher)
 public:
  std::function<void()> onUpdate;
  void Update() override {
    events.push_back("s.Update");
    // Calling an empty std::function throws, and the test leaves it empty at first and again near
    // the end.
    if (onUpdate) onUpdate();
  }
};
void Switcher::VisitHandles(HandleVisitor&) {}
}  // namespace

// The running components are kept between frames; every change that decides who runs is
// seen on the next frame, and a change made inside a phase on the rest of that phase.
TEST_F(LifecycleTest, TheKeptListFollowsEveryChangeOfWhoRuns) {
  // Creation order matters: the switcher updates before b, so what it does to b falls ahead of b's
  // turn in the same phase.
  GameObject* a = scene.CreateObject("a");
  auto* switcher = a->AddComponent<Switcher>();
  GameObject* b = scene.CreateObject("b");
  auto* rb = b->AddComponent<Recorder>();
  rb->id = "b";
  GameObject* holder = scene.CreateObject("holder");
  holder->SetActive(false);
  scene.Tick(0.1);
  // Runs one frame and returns just its Update entries, dropping Start and whatever was logged
  // between calls.
  auto updates = [&] {
    events.clear();
    scene.Tick(0.1);
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.ends_with(".Update")) out.push_back(e);
    return out;
  };
  EXPECT_EQ(updates(), (std::vector<std::string>{"s.Update", "b.Update"}));
  rb->SetEnabled(false);
  EXPECT_EQ(updates(), (std::vector<std::string>{"s.Update"}));
  rb->SetEnabled(true);
  // Both of b's own switches stay on; moving under an inactive parent is enough to stop it.
  b->SetParent(holder);
  EXPECT_EQ(updates(), (std::vector<std::string>{"s.Update"}));
  b->SetParent(nullptr);
  EXPECT_EQ(updates(), (std::vector<std::string>{"s.Update", "b.Update"}));

  switcher->onUpdate = [&] { b->SetActive(false); };
  EXPECT_EQ(updates(), (std::vector<std::string>{"s.Update"}));
  switcher->onUpdate = [&] { b->SetActive(true); };
  EXPECT_EQ(updates(), (std::vector<std::string>{"s.Update"}));
  switcher->onUpdate = [&] {
    auto* late = scene.CreateObject("c")->AddComponent<Recorder>();
    late->id = "c";
  };
  // b, switched on during the previous frame, now runs, while c, created during this one, waits
  // for the next.
  EXPECT_EQ(updates(), (std::vector<std::string>{"s.Update", "b.Update"}));
  // Without this each further tick would create another c.
  switcher->onUpdate = {};
  EXPECT_EQ(updates(), (std::vector<std::string>{"s.Update", "b.Update", "c.Update"}));
  scene.Destroy(b);
  // b may still update in this tick, as it is removed at the frame's end, so the check looks at
  // the one after.
  scene.Tick(0.1);
  EXPECT_EQ(updates(), (std::vector<std::string>{"s.Update", "c.Update"}));
}
