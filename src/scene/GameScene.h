#pragma once
// The game's one scene: every long-lived object, panel template, widget, picture and binding.
#include <string>

class Scene;

/// Builds the game into `scene` (the scene is expected to be empty).
void BuildGameScene(Scene& scene);

/// The name of the navigation's top state ("MainMenu"); empty before the first push.
std::string CurrentTopStateName();

/// How many states the navigation stack holds (0 before the first push).
int CurrentStackDepth();
