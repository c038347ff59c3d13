/*
 * Drives GameNavigationController through a small scene and checks its panel stack, the panels on
 * screen and the order of its side effects. Build creates probe panels and the controller, then
 * runs one frame, in which the controller registers the panels and shows the initial state. Pushes
 * and pops act during the call, while destroyed copies disappear at the end of a frame, so tests
 * run a frame before checking that an object is gone. Probe panels write to a shared event list
 * that SetUp clears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameNavigationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace {
// Kept at file level because the controller makes the panel copies itself, and a copy's Awake runs
// before a test could hand it a recorder.
std::vector<std::string> events;
// Off by default, so that tests about creation compare event lists without switch-off entries.
bool recordSwitchOffs = false;

// A panel that records its copy's creation and first frame.
class ProbePanel : public BasePanel {
  DECLARE_COMPONENT(ProbePanel)
 public:
  void Awake() override { events.push_back("Awake " + GameStateName(state)); }
  void Start() override { events.push_back("Start " + GameStateName(state)); }
  // The "(going)" suffix tells a copy that is leaving for good from a panel that is just being
  // hidden.
  void OnDisable() override {
    if (recordSwitchOffs)
      events.push_back("Disable " + GameStateName(state) + (gameObject()->IsPendingDestroy() ? " (going)" : ""));
  }
};
void ProbePanel::VisitHandles(HandleVisitor& visit) { BasePanel::VisitHandles(visit); }

struct PanelEntry {
  GameState state;
  bool isPopup;
};

// Order matters: registration follows it, and the first test expects MainMenu first and
// GDPRConsentWithdrawalPopup last. isPopup decides whether pushing the panel leaves the screen
// underneath visible.
const PanelEntry kGamePanels[] = {
    {GameState::MainMenu, false},         {GameState::BurgurMakingPanel, false},
    {GameState::BurgurEatingPanel, false}, {GameState::AddOnPanel, false},
    {GameState::PrivacyPolicy, false},     {GameState::RateUsPopUp, true},
    {GameState::GDPRConsentPopup, true},   {GameState::GDPRConsentWithdrawalPopup, true},
};

class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    recordSwitchOffs = false;
    camera = scene.CreateObject("Camera");
    camera->tag = "Camera";
  }

  // Templates under an inactive holder (Prefabs) or panels under the camera (Objects).
  GameNavigationController* Build(GameState initial,
                                  GameNavigationController::Mode mode = GameNavigationController::Mode::Prefabs) {
    GameObject* holder = mode == GameNavigationController::Mode::Prefabs ? scene.CreateObject("Templates") : camera;
    // Switched off before the children are added, since a component added under an active parent
    // would wake at once and the templates would run game code.
    if (holder != camera) holder->SetActive(false);
    GameObject* object = scene.CreateObject("Navigation");
    object->tag = "GameNavigationController";
    controller = object->AddComponent<GameNavigationController>();
    // The controller reads its mode, initial state and panel list during the first frame, so they
    // can be filled in after AddComponent but must be complete before the Tick below.
    controller->mode = mode;
    controller->initialState = initial;
    for (const PanelEntry& entry : kGamePanels) {
      GameObject* root = scene.CreateObject(GameStateName(entry.state), holder);
      auto* panel = root->AddComponent<ProbePanel>();
      panel->state = entry.state;
      panel->isPopup = entry.isPopup;
      controller->panels.push_back(Ref<BasePanel>(panel));
    }
    scene.Tick(1.0 / 60);
    return controller;
  }

  // The live copy's object for a state, or nullptr.
  GameObject* Shown(GameState g) {
    // A copy that has left the stack still exists until the frame ends, so one marked for
    // destruction has to be counted as not shown.
    BasePanel* p = controller->LivePanel(g);
    return p && p->gameObject()->ActiveInHierarchy() && !p->gameObject()->IsPendingDestroy() ? p->gameObject()
                                                                                              : nullptr;
  }

  void Frame() { scene.Tick(1.0 / 60); }

  void PressBack() {
    // The key is down for exactly one frame; left set, each later Frame would count as another
    // press.
    scene.input.backKeyDown = true;
    Frame();
    scene.input.backKeyDown = false;
  }

  // Bottom of the stack first: the initial state is at the front, the current one at the back.
  std::vector<GameState> Stack() const { return controller->navigationStack; }

  Scene scene;
  GameObject* camera = nullptr;
  GameNavigationController* controller = nullptr;
};

TEST_F(NavigationTest, StartRegistersEveryPanelInOrderAndShowsOnlyTheInitialState) {
  // The copy is made during this first frame and gets its Start in a later one, which is why the
  // event list below holds Awake alone.
  Build(GameState::GDPRConsentPopup);
  std::vector<std::string> created;
  for (const LogLine& line : Log::Lines())
    if (line.text.rfind("Creating Menu ", 0) == 0) created.push_back(line.text);
  ASSERT_EQ(created.size(), std::size(kGamePanels));
  EXPECT_EQ(created.front(), "Creating Menu MainMenu");
  EXPECT_EQ(created.back(), "Creating Menu GDPRConsentWithdrawalPopup");
  for (const PanelEntry& entry : kGamePanels) {
    EXPECT_FALSE(controller->GetMenuForState(entry.state)->gameObject()->ActiveSelf());
    EXPECT_EQ(Shown(entry.state) != nullptr, entry.state == GameState::GDPRConsentPopup);
  }
  // Templates never ran game code; only the copy did.
  EXPECT_EQ(events, (std::vector<std::string>{"Awake GDPRConsentPopup"}));
  EXPECT_EQ(Shown(GameState::GDPRConsentPopup)->ParentObject(), camera);
  EXPECT_EQ(Stack(), (std::vector<GameState>{GameState::GDPRConsentPopup}));
}

// The leaving copy is switched off already marked for destruction, before the next copy is
// made: what it frees on its way out is gone before the new screen's pictures are.
TEST_F(NavigationTest, ALeavingCopyIsSwitchedOffKnowingItGoesBeforeTheNextIsMade) {
  Build(GameState::MainMenu);
  events.clear();
  recordSwitchOffs = true;
  // No frame runs between the two calls, so the list shows that switching off and creation both
  // happen inside them, in that order.
  controller->PushPanel(GameState::BurgurMakingPanel);
  controller->PopMenuToState(GameState::MainMenu);
  EXPECT_EQ(events, (std::vector<std::string>{"Disable MainMenu (going)", "Awake BurgurMakingPanel",
                                              "Disable BurgurMakingPanel (going)", "Awake MainMenu"}));
}

TEST_F(NavigationTest, PopupOverFullScreenKeepsTheScreenAndItsCopy) {
  Build(GameState::MainMenu);
  GameObject* menu = Shown(GameState::MainMenu);
  ASSERT_NE(menu, nullptr);
  controller->PushPanel(GameState::RateUsPopUp);
  Frame();
  EXPECT_EQ(Shown(GameState::MainMenu), menu);
  EXPECT_NE(Shown(GameState::RateUsPopUp), nullptr);

  controller->PopMenu();
  Frame();
  EXPECT_EQ(Shown(GameState::MainMenu), menu);  // not remade
  EXPECT_EQ(Shown(GameState::RateUsPopUp), nullptr);
  EXPECT_EQ(Stack(), (std::vector<GameState>{GameState::MainMenu}));
}

TEST_F(NavigationTest, FullScreenOverPopupHidesOnlyThePopup) {
  Build(GameState::MainMenu);
  GameObject* menu = Shown(GameState::MainMenu);
  controller->PushPanel(GameState::RateUsPopUp);
  // The stack is now menu, popup, policy. The new screen removes the popup's copy and leaves the
  // menu's, so a full-screen push does not clear everything below it.
  controller->PushPanel(GameState::PrivacyPolicy);
  Frame();
  EXPECT_EQ(Shown(GameState::RateUsPopUp), nullptr);
  EXPECT_EQ(Shown(GameState::MainMenu), menu);
  EXPECT_NE(Shown(GameState::PrivacyPolicy), nullptr);
}

TEST_F(NavigationTest, ReplayPopsBackToAFreshMakingPanel) {
  Build(GameState::GDPRConsentPopup);
  for (GameState g : {GameState::MainMenu, GameState::BurgurMakingPanel}) controller->PushPanel(g);
  Frame();
  // ObjectRef turns false once its object is destroyed, so it can be tested where a plain pointer
  // would dangle.
  ObjectRef firstMaking(Shown(GameState::BurgurMakingPanel));
  controller->PushPanel(GameState::AddOnPanel);
  controller->PushPanel(GameState::BurgurEatingPanel);
  Frame();
  ObjectRef eating(Shown(GameState::BurgurEatingPanel));
  ASSERT_TRUE(eating);
  EXPECT_FALSE(firstMaking);  // a full-screen push destroyed the making copy

  events.clear();
  // The stack is five deep here: consent, main menu, making, add-on, eating. The pop drops the
  // last two and builds a new making copy, leaving three entries.
  controller->PopMenuToState(GameState::BurgurMakingPanel);
  // The old copies read normally until the end of the frame.
  EXPECT_TRUE(eating);
  Frame();
  EXPECT_FALSE(eating);
  EXPECT_NE(Shown(GameState::BurgurMakingPanel), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"Awake BurgurMakingPanel", "Start BurgurMakingPanel"}));
  EXPECT_EQ(Stack(), (std::vector<GameState>{GameState::GDPRConsentPopup, GameState::MainMenu,
                                             GameState::BurgurMakingPanel}));
}

TEST_F(NavigationTest, PopToTheTopStateRebuildsItAndRaisesTheEventOnce) {
  Build(GameState::MainMenu);
  ObjectRef before(Shown(GameState::MainMenu));
  int raised = 0;
  controller->SubscribeGameStateChanged([&](GameState g) {
    ++raised;
    EXPECT_EQ(g, GameState::MainMenu);
  });
  // The target is already on top, so nothing leaves the stack, yet its copy is destroyed and made
  // anew.
  controller->PopMenuToState(GameState::MainMenu);
  Frame();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(before);
  EXPECT_NE(Shown(GameState::MainMenu), nullptr);
  EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(NavigationTest, WithdrawalPopsEverythingBackToAFreshConsentPopup) {
  Build(GameState::GDPRConsentPopup);
  ObjectRef firstConsent(Shown(GameState::GDPRConsentPopup));
  controller->PushPanel(GameState::MainMenu);
  controller->PushPanel(GameState::GDPRConsentWithdrawalPopup);
  Frame();
  ObjectRef menu(Shown(GameState::MainMenu));
  ASSERT_TRUE(menu);
  controller->PopMenuToState(GameState::GDPRConsentPopup);
  Frame();
  EXPECT_FALSE(menu);
  EXPECT_EQ(Shown(GameState::GDPRConsentWithdrawalPopup), nullptr);
  EXPECT_NE(Shown(GameState::GDPRConsentPopup), nullptr);
  EXPECT_EQ(Stack(), (std::vector<GameState>{GameState::GDPRConsentPopup}));
}

TEST_F(NavigationTest, StateChangedSeesTheNewStackBeforeTheNewPanelIsShown) {
  Build(GameState::MainMenu);
  std::vector<std::string> seen;
  // The callback samples the screen in the middle of a change: the stack is already new, a leaving
  // full screen is already gone, and the incoming panel is not there yet. For the PopMenu call
  // both flags ask about MainMenu, so both read 0.
  controller->SubscribeGameStateChanged([&](GameState g) {
    seen.push_back(GameStateName(g) + " top=" + GameStateName(controller->NavigationStackPeek()) +
                   " newShown=" + (Shown(g) ? "1" : "0") + " menuShown=" + (Shown(GameState::MainMenu) ? "1" : "0"));
  });
  controller->PushPanel(GameState::BurgurMakingPanel);  // full screen: menu already hidden
  controller->PopMenu();
  controller->PushPanel(GameState::RateUsPopUp);  // popup: menu stays
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "BurgurMakingPanel top=BurgurMakingPanel newShown=0 menuShown=0",
                      "MainMenu top=MainMenu newShown=0 menuShown=0",
                      "RateUsPopUp top=RateUsPopUp newShown=0 menuShown=1",
                  }));
}

TEST_F(NavigationTest, BackKeyFollowsTheStackDepth) {
  Build(GameState::GDPRConsentPopup);
  PressBack();  // depth 1: quit, stack untouched
  EXPECT_TRUE(scene.QuitRequested());
  EXPECT_EQ(Stack().size(), 1u);

  for (GameState g : {GameState::MainMenu, GameState::PrivacyPolicy}) controller->PushPanel(g);
  PressBack();  // depth 3: one step
  EXPECT_EQ(Stack(), (std::vector<GameState>{GameState::GDPRConsentPopup, GameState::MainMenu}));

  // Depth 4 goes to burger making whatever the four states are.
  for (GameState g : {GameState::PrivacyPolicy, GameState::BurgurMakingPanel}) controller->PushPanel(g);
  ASSERT_EQ(Stack().size(), 4u);
  // Burger making is already on top, so popping to it removes nothing and the depth stays 4. The
  // absence of a warning shows that the pop was carried out, not refused.
  PressBack();
  EXPECT_EQ(Stack(), (std::vector<GameState>{GameState::GDPRConsentPopup, GameState::MainMenu,
                                             GameState::PrivacyPolicy, GameState::BurgurMakingPanel}));
  EXPECT_EQ(Log::Count("GameNavigationController", LogLevel::Warning), 0);

  controller->PopMenu();
  controller->PopMenu();
  for (GameState g : {GameState::BurgurMakingPanel, GameState::AddOnPanel}) controller->PushPanel(g);
  // Depth 4 again, now with the add-on panel above burger making, so one entry is dropped and
  // three remain.
  PressBack();
  EXPECT_EQ(Stack().back(), GameState::BurgurMakingPanel);
  EXPECT_EQ(Stack().size(), 3u);
  Frame();
  EXPECT_NE(Shown(GameState::BurgurMakingPanel), nullptr);
}

TEST_F(NavigationTest, RefusedOperationsLeaveStackAndScreenAsTheyWere) {
  Build(GameState::MainMenu);
  GameObject* menu = Shown(GameState::MainMenu);

  // SelectionScene is absent from kGamePanels. Its refusal is logged as an error, so the two
  // warnings counted at the end belong to the two refused pops.
  controller->PushPanel(GameState::SelectionScene);  // no panel registered
  EXPECT_EQ(Log::Count("no panel is registered for state SelectionScene", LogLevel::Error), 1);

  controller->PopMenu();  // would empty the stack
  controller->PopMenuToState(GameState::AddOnPanel);  // not on the stack
  Frame();
  EXPECT_EQ(Stack(), (std::vector<GameState>{GameState::MainMenu}));
  EXPECT_EQ(Shown(GameState::MainMenu), menu);
  EXPECT_EQ(Log::Count("GameNavigationController", LogLevel::Warning), 2);
}

TEST_F(NavigationTest, ASecondPanelForAStateIsRefused) {
  GameObject* holder = scene.CreateObject("Templates");
  holder->SetActive(false);
  GameObject* object = scene.CreateObject("Navigation");
  controller = object->AddComponent<GameNavigationController>();
  // Neither panel sets a state, so both keep the default, MainMenu, and collide; the one
  // registered first is kept.
  for (int i = 0; i < 2; ++i) {
    auto* p = scene.CreateObject("Menu" + std::to_string(i), holder)->AddComponent<BasePanel>();
    controller->panels.push_back(Ref<BasePanel>(p));
  }
  Frame();
  EXPECT_EQ(Log::Count("a second panel for state MainMenu was refused", LogLevel::Error), 1);
  EXPECT_EQ(controller->GetMenuForState(GameState::MainMenu), controller->panels[0].Get());
}

TEST_F(NavigationTest, ObjectsModeSwitchesPanelsAndRunsCreationOnce) {
  // In this mode the panels sit under the active camera and are switched on and off in place, with
  // no copies made, which is why createdPanels stays empty.
  Build(GameState::MainMenu, GameNavigationController::Mode::Objects);
  // Registration switched every panel on and off: each creation step ran once.
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.rfind("Awake", 0) == 0; }),
            static_cast<long>(std::size(kGamePanels)));
  GameObject* menu = controller->GetMenuForState(GameState::MainMenu)->gameObject();
  EXPECT_TRUE(menu->ActiveSelf());
  controller->PushPanel(GameState::PrivacyPolicy);
  EXPECT_FALSE(menu->ActiveSelf());
  controller->PopMenu();
  Frame();
  EXPECT_TRUE(menu->ActiveSelf());
  EXPECT_TRUE(controller->createdPanels.empty());
}

TEST_F(NavigationTest, DuplicateControllerRemovesItselfAndInstanceFindsTheFirst) {
  Build(GameState::MainMenu);
  GameObject* second = scene.CreateObject("Navigation2");
  second->tag = "GameNavigationController";
  // The duplicate marks its object for destruction inside AddComponent, with no frame in between,
  // so the tag is set beforehand.
  second->AddComponent<GameNavigationController>();
  EXPECT_TRUE(second->IsPendingDestroy());
  Frame();
  EXPECT_EQ(GameNavigationController::Instance(), controller);
}
}  // namespace
