#pragma once
// The objects that live for the whole run.
#include <vector>

class GameObject;
class Scene;

GameObject* BuildGameManager(Scene& scene);
GameObject* BuildSoundManager(Scene& scene);
/// The controller over the given panel templates, in the order they are registered.
GameObject* BuildNavigation(Scene& scene, const std::vector<GameObject*>& panelTemplates);
