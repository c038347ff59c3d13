#pragma once
// Lets a component hear every screen change through its OnGameStateChanged(GameState), for as
// long as it lives: Listen in Start, StopListening in OnDestroy. The component is reached
// through a handle, so a change after it has gone calls nothing.
#include "core/GameNavigationController.h"
#include "platform/engine/Handle.h"

namespace game_states {
/// The token to stop with; 0 when there is no navigation to listen to.
template <class T>
int Listen(T* listener) {
  GameNavigationController* navigation = GameNavigationController::Instance();
  if (!navigation) return 0;
  return navigation->SubscribeGameStateChanged(Ref<Component>(listener), [](Component* c, GameState state) {
    static_cast<T*>(c)->OnGameStateChanged(state);
  });
}

inline void StopListening(int& token) {
  if (token == 0) return;
  if (GameNavigationController* navigation = GameNavigationController::Instance())
    navigation->UnsubscribeGameStateChanged(token);
  token = 0;
}
}  // namespace game_states
