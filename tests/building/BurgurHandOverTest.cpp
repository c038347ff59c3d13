// The burger handed to the add-on screen stays readable until that screen has copied it,
// whichever frame phase the push ran in.
#include <gtest/gtest.h>

#include "MakingFixture.h"
#include "building/BurgurHandOver.h"
#include "core/GameNavigationController.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Routine.h"

namespace {
using making_test::MakingFixture;

// Stands in for the add-on screen: on its first frame it copies the handed-over burger.
class StandInAddOn : public BasePanel {
  DECLARE_COMPONENT(StandInAddOn)
 public:
  ObjectRef copy;
  // The copy goes under this panel's own object. With no manager or no kept burger, `copy` stays
  // null, which is what the tests look for when the burger was freed too early.
  void Start() override {
    GameManager* m = GameManager::Instance();
    if (GameObject* burger = m ? m->burgurObject.Get() : nullptr)
      copy = gameObject()->OwnerScene().Instantiate(burger, gameObject());
  }
};
void StandInAddOn::VisitHandles(HandleVisitor& visit) { BasePanel::VisitHandles(visit); visit(copy); }

// Presses Next from a delayed call, a routine or an every-frame step.
class NextPresser : public Component {
  DECLARE_COMPONENT(NextPresser)
 public:
  Ref<BurgurMakingPanel> panel;
  bool inUpdate = false;
  void Press() {
    if (BurgurMakingPanel* p = panel.Get()) p->OnNextButtonClicked();
  }
  // The wait of 0.25 s ends well inside the 0.5 s that PressNext runs the scene.
  Routine PressLater() {
    co_await WaitSeconds(0.25);
    Press();
  }
  void Update() override {
    if (inUpdate) {
      // Cleared before the press, so one request gives one press although Update runs every frame.
      inUpdate = false;
      Press();
    }
  }
};
void NextPresser::VisitHandles(HandleVisitor& visit) { visit(panel); }

enum class From { Tap, DelayedCall, Routine, Update };

class BurgurHandOverTest : public MakingFixture, public ::testing::WithParamInterface<From> {
 protected:
  void SetUp() override {
    MakingFixture::SetUp();
    scene.CreateObject("Camera")->tag = "Camera";
    GameObject* templates = scene.CreateObject("Templates");
    // Under a switched-off parent the two panels serve as templates and do not start. The running
    // ones are reached through LivePanel.
    templates->SetActive(false);
    BurgurMakingPanel* making = BuildPanel(templates);
    auto* addOn = scene.CreateObject("AddOn", templates)->AddComponent<StandInAddOn>();
    addOn->state = GameState::AddOnPanel;
    GameObject* navObject = scene.CreateObject("Navigation");
    navObject->tag = "GameNavigationController";
    nav = navObject->AddComponent<GameNavigationController>();
    nav->panels = {Ref<BasePanel>(making), Ref<BasePanel>(addOn)};
    nav->initialState = GameState::BurgurMakingPanel;
    presser = scene.CreateObject("Presser")->AddComponent<NextPresser>();
    // The first frame lets the navigation open its initial state, so Making() has a panel to
    // return when a test begins.
    scene.Tick(kStep);
  }
  // Looked up afresh on each call, because a push destroys the making panel and a pointer kept
  // from before would dangle.
  BurgurMakingPanel* Making() { return dynamic_cast<BurgurMakingPanel*>(nav->LivePanel(GameState::BurgurMakingPanel)); }
  StandInAddOn* AddOn() { return dynamic_cast<StandInAddOn*>(nav->LivePanel(GameState::AddOnPanel)); }

  void PressNext(From from) {
    // Set again for each press, since going back to the making screen brings a new panel.
    presser->panel = Ref<BurgurMakingPanel>(Making());
    switch (from) {
      case From::Tap: finger.Tap(*Making()->nextButton.Get()); break;
      case From::DelayedCall: DelayedCall::Schedule(presser, &NextPresser::Press, 0.25); break;
      case From::Routine: presser->StartRoutine(presser->PressLater()); break;
      case From::Update: presser->inUpdate = true; break;
    }
    // Half a second covers the 0.25 s delays and leaves the add-on screen time for the frame in
    // which it copies the burger.
    scene.RunFor(0.5);
  }

  GameNavigationController* nav = nullptr;
  NextPresser* presser = nullptr;
};

TEST_P(BurgurHandOverTest, TheAddOnScreenCopiesTheWholeBurger) {
  BurgurMakingPanel* making = Making();
  ASSERT_NE(making, nullptr);
  // The top bun "1.0" comes last, because a closed burger takes no more layers.
  for (const char* item : {"Patty2", "Cheese3", "1.0"}) making->OnBunItemClicked(item);
  making->OnBaseBunItemClicked("BaseBun2");
  // Taken before the press: the handle reads null once the object is destroyed, where a plain
  // pointer could not be checked.
  ObjectRef makingObject = making->gameObject()->Ref();
  ASSERT_TRUE(making->nextButton->ActiveInHierarchy());

  PressNext(GetParam());
  EXPECT_EQ(nav->NavigationStackPeek(), GameState::AddOnPanel);
  EXPECT_EQ(makingObject.Get(), nullptr) << "the hidden making panel is destroyed";
  StandInAddOn* addOn = AddOn();
  ASSERT_NE(addOn, nullptr);
  GameObject* copy = addOn->copy.Get();
  ASSERT_NE(copy, nullptr) << "the burger was gone before the add-on screen could copy it";
  // The base bun is the picture of the copied object itself; the layers are its children, in the
  // order they were placed.
  EXPECT_EQ(copy->GetComponent<UITexture>()->mainTexture->Name(), "BaseBun2");
  std::vector<std::string> layers;
  for (const ObjectRef& layer : copy->Children()) layers.push_back(layer->GetComponent<UITexture>()->mainTexture->Name());
  EXPECT_EQ(layers, (std::vector<std::string>{"Patty2", "Cheese3", "1.0"}));
  EXPECT_TRUE(copy->ActiveInHierarchy());
  EXPECT_FALSE(manager->burgurObject->ActiveInHierarchy()) << "the kept original neither draws nor takes taps";
}

INSTANTIATE_TEST_SUITE_P(PushFrom, BurgurHandOverTest,
                         ::testing::Values(From::Tap, From::DelayedCall, From::Routine, From::Update));

TEST_F(BurgurHandOverTest, OnlyTheLatestBurgerIsKeptAndBackToTheAddOnScreenFindsItAgain) {
  Making()->OnBunItemClicked("0.0");
  PressNext(From::Tap);
  ObjectRef first = manager->burgurObject;
  ASSERT_TRUE(first);

  // Back to the add-on screen from a later one makes a fresh copy of the same burger.
  nav->PopMenuToState(GameState::AddOnPanel);
  // The reopened add-on panel copies in its Start, which needs a frame to run.
  scene.Tick(kStep);
  ASSERT_NE(AddOn()->copy.Get(), nullptr);

  nav->PopMenuToState(GameState::BurgurMakingPanel);
  scene.Tick(kStep);
  Making()->OnBunItemClicked("Egg4");
  Making()->OnBunItemClicked("2.0");
  PressNext(From::Tap);
  // The handle was taken after the first press, so it follows the first burger and not whatever
  // the manager holds now.
  EXPECT_EQ(first.Get(), nullptr) << "the earlier burger was copied long ago and is freed";
  ASSERT_NE(BurgurHandOver::Holder(scene), nullptr);
  EXPECT_EQ(BurgurHandOver::Holder(scene)->ChildCount(), 1);
  // Egg4 and the bun 2.0. The first burger had one layer, so a count of two also shows that the
  // new burger was copied.
  EXPECT_EQ(AddOn()->copy->ChildCount(), 2);
}

TEST_F(BurgurHandOverTest, WithoutAnAddOnScreenTheBurgerStaysOnTheMakingScreen) {
  // Taking the entry out of the table leaves the navigation without a screen to push for that
  // state.
  nav->panelsTable.erase(GameState::AddOnPanel);
  BurgurMakingPanel* making = Making();
  making->OnBunItemClicked("3.0");
  Log::Clear();
  making->OnNextButtonClicked();
  scene.Tick(kStep);
  EXPECT_EQ(Log::Count("no add-on screen", LogLevel::Error), 1);
  // The same pointer as before the press: the panel was neither closed nor rebuilt.
  EXPECT_EQ(Making(), making);
  // The burger must still hang under the panel; had it been moved out for a hand-over that never
  // came, the child would lose it.
  EXPECT_TRUE(making->itemsParent->IsDescendantOf(making->gameObject()));
  EXPECT_EQ(making->Layers().size(), 1u);
}
}  // namespace
