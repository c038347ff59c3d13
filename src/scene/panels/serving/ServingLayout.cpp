#include "scene/panels/serving/ServingLayout.h"

#include "platform/ui/UITexture.h"
#include "scene/kit/SceneKit.h"

namespace serving {
DressedScene BuildDressedScene(GameObject* root) {
  DressedScene scene{};
  scene.backGround = kit::Image(root, "BackGround", "BG/1", {0, 0}, 0);
  scene.table = kit::Image(root, "Table", "Table/1", kTable, 1);
  scene.drink = kit::Image(root, "Drink", "Drinks/1", kDrink, 2);
  scene.fries = kit::Image(root, "Fries", "Fries/1", kFries, 2);
  return scene;
}
}  // namespace serving
