#pragma once
// Keeps the finished burger alive after the making panel is gone, until the add-on panel has
// copied it. The making panel is destroyed at the end of the frame it is hidden in, and the
// add-on panel's first frame only comes in that same frame when the push ran from a tap; a
// push from a delayed call or a routine would hand over an object that is already freed.
class GameObject;
class Scene;

class BurgurHandOver {
 public:
  /// Name of the inactive root that holds the burger being handed over.
  static constexpr const char* kHolderName = "BurgurHandOver";

  /// Moves `burger` under the holder (keeping its local placement) and frees the burger handed
  /// over before it, which its add-on panel copied long ago. Returns `burger`.
  static GameObject* Keep(GameObject* burger);
  /// The scene's holder, or nullptr when nothing was handed over yet.
  static GameObject* Holder(const Scene& scene);
};
