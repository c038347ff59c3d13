#pragma once
// The long-lived objects of sharing and the gallery photo, placed in the scene so their
// first frame (the gallery's event subscriptions) runs before the first photo is asked for.
class GameObject;
class Scene;

GameObject* BuildServingObjects(Scene& scene);
