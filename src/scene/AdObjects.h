#pragma once
// The advertisement manager with its house adapters, and the pump that lets the desktop's
// notification service show due invitations while the game runs.
class GameObject;
class Scene;

/// Builds the manager (returned) and the notification pump into `scene`.
GameObject* BuildAdObjects(Scene& scene);
