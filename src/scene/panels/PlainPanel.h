#pragma once
// A bare panel root of the right state and kind, for a screen whose look is not built yet.
#include "core/GameState.h"

class GameObject;
class Scene;

GameObject* MakePlainPanel(Scene& scene, GameObject* templates, GameState state, bool isPopup);
