/*
 * Keeps a stack of states and turns each change of it into panels shown and hidden. Start fills
 * the state-to-panel table and pushes the initial state; later pushes and pops hide what has to
 * go, change the stack, raise the event and only then show the new top. In Objects mode the listed
 * panels themselves are switched on and off. In Prefabs mode they are templates, and createdPanels
 * records the live copy for each state.
 */
#include "core/GameNavigationController.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/RunScoped.h"
#include "platform/engine/Scene.h"

namespace {
constexpr const char* kTag = "GameNavigationController";
constexpr const char* kCopyParentTag = "Camera";

RecordedInstance<GameNavigationController> recorded;
}  // namespace

GameNavigationController* GameNavigationController::Instance() { return recorded.Get(); }

void GameNavigationController::SetInstance(GameNavigationController* controller) { recorded.Set(controller); }

void GameNavigationController::Awake() {
  // Keeps the handler list from ever being empty.
  SubscribeGameStateChanged([](GameState) {});
  Scene* scene = &gameObject()->OwnerScene();
  if (scene->CountWithTag(kTag) >= 2)
    scene->Destroy(gameObject());
  else
    scene->DontDestroyOnLoad(gameObject());
}

// The order matters: hiding and pushing both look panels up in the table, and the emptied stack
// leaves the first push nothing to hide.
void GameNavigationController::Start() {
  PopulatePanelsHashTable();
  InitializeNavigationStack();
  HideAllPanels();
  PushPanel(initialState);
}

void GameNavigationController::Update() {
  if (!Input::BackKeyDown()) return;
  // The rule follows the depth alone: quit from the bottom, add-on back to making, else one step.
  if (navigationStack.size() == 1)
    Application::Quit();
  else if (navigationStack.size() == 4)
    PopMenuToState(GameState::BurgurMakingPanel);
  else
    PopMenu();
}

void GameNavigationController::PopulatePanelsHashTable() {
  panelsTable.clear();
  createdPanels.clear();
  for (const Ref<BasePanel>& ref : panels) {
    BasePanel* p = ref.Get();
    if (!p) {
      Log::Error("GameNavigationController: a panel in the list is missing; skipped");
      continue;
    }
    Log::Info("Creating Menu " + GameStateName(p->state));
    // The first panel listed for a state wins.
    if (panelsTable.count(p->state)) {
      Log::Error("GameNavigationController: a second panel for state " + GameStateName(p->state) +
                 " was refused");
    } else {
      panelsTable[p->state] = ref;
    }
    // A panel that begins inactive can run its creation step here, and it ends up off either way.
    // A refused duplicate goes through this too.
    p->gameObject()->SetActive(true);
    p->gameObject()->SetActive(false);
  }
}

void GameNavigationController::InitializeNavigationStack() { navigationStack.clear(); }

void GameNavigationController::HideAllPanels() {
  for (auto& [state, ref] : panelsTable)
    if (BasePanel* p = ref.Get()) HideMenu(p);
}

void GameNavigationController::PushPanel(GameState g) {
  BasePanel* target = GetMenuForState(g);
  if (!target) {
    Log::Error("GameNavigationController: no panel is registered for state " + GameStateName(g));
    return;
  }
  // A popup leaves the panel below it on show. Any other panel replaces the old top.
  if (!target->isPopup && !navigationStack.empty()) HideMenu(GetMenuForState(navigationStack.back()));
  navigationStack.push_back(g);
  ++stackChanges_;
  // Raised after the stack and the counter have changed, so a handler that peeks already gets the
  // new state, but before the new panel is switched on.
  RaiseGameStateChanged(g);
  ShowPanel(GetMenuForState(g));
}

void GameNavigationController::PopMenu() {
  // The bottom state stays: removing it would leave no screen at all.
  if (navigationStack.size() <= 1) {
    Log::Warning("GameNavigationController: PopMenu on the last state ignored");
    return;
  }
  HideMenu(GetMenuForState(navigationStack.back()));
  navigationStack.pop_back();
  ++stackChanges_;
  GameState s = navigationStack.back();
  RaiseGameStateChanged(s);
  // If a popup was popped, the panel below may still be on show; ShowPanel then reuses its live
  // copy instead of making a second.
  ShowPanel(GetMenuForState(s));
}

void GameNavigationController::PopMenuToState(GameState g) {
  // Popping toward a state that is not there would empty the stack; nothing changes instead.
  if (std::find(navigationStack.begin(), navigationStack.end(), g) == navigationStack.end()) {
    Log::Warning("GameNavigationController: PopMenuToState(" + GameStateName(g) +
                 ") ignored: the state is not on the stack");
    return;
  }
  // The check above guarantees that the loop ends. With MainMenu, SelectionScene,
  // BurgurMakingPanel, AddOnPanel and `g` the making state, it hides and pops AddOnPanel, hides
  // the making panel and stops with three states left.
  while (true) {
    HideMenu(GetMenuForState(navigationStack.back()));
    if (navigationStack.back() == g) break;
    navigationStack.pop_back();
  }
  ++stackChanges_;  // the top panel is made afresh even when `g` was on top already
  RaiseGameStateChanged(g);
  ShowPanel(GetMenuForState(g));
}

GameState GameNavigationController::NavigationStackPeek() const {
  if (navigationStack.empty()) {
    Log::Warning("GameNavigationController: NavigationStackPeek on an empty stack");
    return initialState;
  }
  return navigationStack.back();
}

// In Prefabs mode this is the template, not the copy on show, which LivePanel gives. The result
// may be null, which ShowPanel and HideMenu accept.
BasePanel* GameNavigationController::GetMenuForState(GameState g) const {
  auto it = panelsTable.find(g);
  return it == panelsTable.end() ? nullptr : it->second.Get();
}

GameObject* GameNavigationController::CopyParent() const {
  return gameObject()->OwnerScene().FindWithTag(kCopyParentTag);
}

void GameNavigationController::ShowPanel(BasePanel* p) {
  if (!p) return;
  switch (mode) {
    case Mode::Objects:
      p->gameObject()->SetActive(true);
      break;
    case Mode::Prefabs: {
      auto it = createdPanels.find(p->state);
      if (it != createdPanels.end()) {
        if (BasePanel* copy = it->second.Get()) {
          copy->gameObject()->SetActive(true);
          break;
        }
        // The recorded copy has gone, so its entry is dropped and a new copy is made below.
        createdPanels.erase(it);
      }
      GameObject* parent = CopyParent();
      if (!parent) Log::Warning("GameNavigationController: no object tagged Camera; the panel is placed at the root");
      GameObject* copy = gameObject()->OwnerScene().Instantiate(p->gameObject(), parent, true);
      copy->localScale = Vector3{1, 1, 1};
      // Recorded before the switch-on so a panel that navigates in its creation step sees itself.
      BasePanel* copyPanel = nullptr;
      // An object can carry several BasePanel components, so the one for this state is picked.
      for (BasePanel* candidate : copy->GetComponents<BasePanel>())
        if (candidate->state == p->state) copyPanel = candidate;
      createdPanels[p->state] = Ref<BasePanel>(copyPanel);
      copy->SetActive(true);
      break;
    }
  }
}

// An Objects panel is only switched off and is the same object when shown again. A Prefabs copy is
// destroyed, so the next show starts from the template.
void GameNavigationController::HideMenu(BasePanel* p) {
  if (!p) return;
  switch (mode) {
    case Mode::Objects:
      p->gameObject()->SetActive(false);
      break;
    case Mode::Prefabs: {
      auto it = createdPanels.find(p->state);
      if (it == createdPanels.end()) break;
      BasePanel* copy = it->second.Get();
      // Erased before the switch-off, so code that runs during it no longer finds this copy
      // through LivePanel.
      createdPanels.erase(it);
      if (copy) {
        // Marked first, so what it switches off knows it is going and frees its memory
        // before the next screen is drawn in this frame.
        copy->gameObject()->OwnerScene().Destroy(copy->gameObject());
        copy->gameObject()->SetActive(false);
      }
      break;
    }
  }
}

// These two bypass the stack: no event is raised and StackChanges stays as it was.
void GameNavigationController::ShowMenuAtState(GameState g) { ShowPanel(GetMenuForState(g)); }
void GameNavigationController::HideMenuAtState(GameState g) { HideMenu(GetMenuForState(g)); }
// Both only raise the event; neither the stack nor a panel changes.
void GameNavigationController::ChangeGameStateTo(GameState g) { RaiseGameStateChanged(g); }
void GameNavigationController::InformStateHandler(GameState g) { RaiseGameStateChanged(g); }
void GameNavigationController::PurgeNavigationStack() { navigationStack.clear(); }

// The null listener marks a plain function, which stays subscribed until its token is removed.
// Tokens start at 1, leaving 0 free to mean no subscription.
int GameNavigationController::SubscribeGameStateChanged(OnGameStateChange handler) {
  int token = nextToken_++;
  gameStateChanged_.push_back({token, {}, [handler = std::move(handler)](Component*, GameState g) { handler(g); }});
  return token;
}

int GameNavigationController::SubscribeGameStateChanged(Ref<Component> listener,
                                                        std::function<void(Component*, GameState)> call) {
  int token = nextToken_++;
  gameStateChanged_.push_back({token, listener, std::move(call)});
  return token;
}

void GameNavigationController::UnsubscribeGameStateChanged(int token) {
  std::erase_if(gameStateChanged_, [token](const auto& entry) { return entry.token == token; });
}

void GameNavigationController::RaiseGameStateChanged(GameState g) {
  // A handler may subscribe or unsubscribe while the event runs.
  auto handlers = gameStateChanged_;
  // Because this walks a copy, a handler added during the event first hears the next change, and
  // one removed during it may still get this one.
  for (auto& handler : handlers) {
    // A null handle is a plain function. A handle whose component has gone is not null but yields
    // nothing, so that handler is skipped.
    if (handler.listener.IsNull())
      handler.call(nullptr, g);
    else if (Component* listener = handler.listener.Get())
      handler.call(listener, g);
  }
}

BasePanel* GameNavigationController::LivePanel(GameState g) const {
  if (mode == Mode::Objects) {
    BasePanel* p = GetMenuForState(g);
    // A panel under a switched-off parent does not count as live.
    return p && p->gameObject()->ActiveInHierarchy() ? p : nullptr;
  }
  auto it = createdPanels.find(g);
  return it == createdPanels.end() ? nullptr : it->second.Get();
}

void GameNavigationController::VisitHandles(HandleVisitor& visit) {
  // Members that hold handles are listed here so that a copy of the controller gets them
  // re-pointed; a new one must be added.
  visit(panels, panelsTable, createdPanels, gameStateChanged_);
}
