#include "scene/panels/serving/ServingLayout.h"

#include "platform/ui/ScreenEdgeAnchor.h"
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/ScreenCover.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/WidgetKit.h"

namespace serving {
void AnchorToColumn(GameObject* object, int side, float rowX) {
  auto* anchor = object->AddComponent<ScreenEdgeAnchor>();
  anchor->side = side < 0 ? ScreenEdgeAnchor::Side::Left : ScreenEdgeAnchor::Side::Right;
  anchor->inset = kColumnInset;
  anchor->tall = true;
  anchor->tallPlace.inset = rowX;
  anchor->tallPlace.fromBottom = kRowFromBottom;
}

TallStageZoom* GrowWithDressedScene(GameObject* object) {
  auto* zoom = object->AddComponent<TallStageZoom>();
  zoom->zoom = kDressedZoom;
  return zoom;
}

DressedScene BuildDressedScene(GameObject* root) {
  DressedScene scene{};
  scene.backGround = ui::ScreenBackground(root, "BackGround", "BG/1", 0);
  scene.table = ui::Image(root, "Table", "Table/1", kTable, 1);
  // Held by its top edge: on a portrait screen it grows down to the floor, never floats.
  scene.table->pivot = {0.5f, 1};
  scene.table->gameObject()->localPosition.y += scene.table->height * 0.5f;
  // It grows with the food (their stand on its top keeps its depth) and still reaches the floor.
  GrowWithDressedScene(scene.table->gameObject());
  auto* tableCover = scene.table->gameObject()->AddComponent<ScreenCover>();
  tableCover->designSize = {scene.table->width, scene.table->height};
  tableCover->fit = ScreenCover::Fit::Down;
  scene.drink = ui::Image(root, "Drink", "Drinks/1", kDrink, 2);
  scene.fries = ui::Image(root, "Fries", "Fries/1", kFries, 2);
  for (UITexture* item : {scene.drink, scene.fries}) {
    const Vector3 at = item->gameObject()->localPosition;
    // In the group at the narrowest stage's place, clear of the side columns there.
    TallStageZoom* grow = GrowWithDressedScene(item->gameObject());
    grow->hasStagePlace = true;
    grow->stagePlace = {std::clamp(at.x, -(Screen::kMinStageWidth * 0.5f - kSideItemClearance),
                                   Screen::kMinStageWidth * 0.5f - kSideItemClearance),
                        at.y};
    auto* keepIn = item->gameObject()->AddComponent<ScreenEdgeAnchor>();
    keepIn->side = ScreenEdgeAnchor::Side::Middle;
    keepIn->inset = at.x;
    keepIn->leftClearance = keepIn->rightClearance = kSideItemClearance;
    keepIn->tall = true;
    keepIn->tallPlace.leftToGroup = true;
  }
  return scene;
}
}  // namespace serving
