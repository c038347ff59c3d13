#pragma once
// The one screen stack of the game. Panels ask it to push, pop or pop back to a state; it
// shows and hides panel objects (Objects mode) or makes and destroys copies of panel
// templates under the "Camera" object (Prefabs mode).
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/BasePanel.h"
#include "core/GameState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

using OnGameStateChange = std::function<void(GameState)>;

class GameNavigationController : public Component {
  DECLARE_COMPONENT(GameNavigationController)
 public:
  enum class Mode : int32_t { Prefabs = 0, Objects = 1 };

  std::vector<Ref<BasePanel>> panels;
  Mode mode = Mode::Prefabs;
  std::map<GameState, Ref<BasePanel>> panelsTable;
  std::vector<GameState> navigationStack;  // back() is the top
  std::map<GameState, Ref<BasePanel>> createdPanels;
  GameState initialState = GameState::MainMenu;

  /// The recorded controller, or the first active one in the scene (recorded); none without one.
  static GameNavigationController* Instance();
  static void SetInstance(GameNavigationController* controller);

  void Awake() override;
  void Start() override;
  void Update() override;

  void PushPanel(GameState g);
  void PopMenu();
  void PopMenuToState(GameState g);
  GameState NavigationStackPeek() const;
  BasePanel* GetMenuForState(GameState g) const;
  void ShowPanel(BasePanel* p);
  void HideMenu(BasePanel* p);
  void ShowMenuAtState(GameState g);
  void HideMenuAtState(GameState g);
  void ChangeGameStateTo(GameState g);
  void InformStateHandler(GameState g);
  void PurgeNavigationStack();
  void HideAllPanels();
  void PopulatePanelsHashTable();
  void InitializeNavigationStack();

  /// Adds a GameStateChanged handler; the token removes it again.
  int SubscribeGameStateChanged(OnGameStateChange handler);
  /// A handler that calls `listener` while it lives; a copy of the controller re-points it
  /// like any handle.
  int SubscribeGameStateChanged(Ref<Component> listener, std::function<void(Component*, GameState)> call);
  void UnsubscribeGameStateChanged(int token);

  /// The live copy shown for `g` in Prefabs mode, or the panel itself in Objects mode.
  BasePanel* LivePanel(GameState g) const;
  /// Counts every push and pop: while it stands still, the top screen is the one it was.
  uint64_t StackChanges() const { return stackChanges_; }

 private:
  void RaiseGameStateChanged(GameState g);
  GameObject* CopyParent() const;

  struct StateChangeHandler {
    int token;
    Ref<Component> listener;  // null for a plain function
    std::function<void(Component*, GameState)> call;
    void VisitHandles(HandleVisitor& visit) { visit(listener); }
  };
  std::vector<StateChangeHandler> gameStateChanged_;
  int nextToken_ = 1;
  uint64_t stackChanges_ = 0;
};
