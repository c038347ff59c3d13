#include "building/BurgurMakingPanel.h"
#include "building/OpenCategoryMark.h"
#include "platform/ui/ScreenEdgeAnchor.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/PicturesAhead.h"
#include "platform/ui/ScreenCover.h"
#include "platform/ui/TallStageZoom.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "scene/PanelTemplates.h"
#include "platform/ui/WidgetKit.h"
#include "scene/kit/PanelRoot.h"
#include "scene/panels/making/ItemShelf.h"
#include "scene/panels/making/MakingLayout.h"
#include "scene/parts/SettingBar.h"

using namespace making;

namespace {
void BuildCategoryStrip(GameObject* root, BurgurMakingPanel* panel, const CategoryTable& table) {
  const int count = int(table.size());
  GameObject* holder = ui::Node(root, "CategoryBar", {StripHolderX(count), kStripY});
  auto* fit = holder->AddComponent<ScreenEdgeAnchor>();
  fit->side = ScreenEdgeAnchor::Side::Middle;
  fit->inset = StripHolderX(count);
  fit->rightClearance = kStripRightClearance + StripHalfWidth(count) - StripHolderX(count);
  fit->tall = true;
  fit->tallPlace = {ScreenEdgeAnchor::Side::Middle, StripHolderX(count), kStripFromTop};
  // The bar's back goes along with the buttons; it sits under the strip, centred on it.
  ui::Sprite(holder, "CategoryStripBack", "CategoryStrip", {-StripHolderX(count), kStripBackRise}, 0,
              StripBackSize(count));
  // Under the open category's button, above the bar's back.
  GameObject* ring = ui::Sprite(holder, "OpenCategory", "CategoryOpen", {}, 0, {kCategoryMarkSize, kCategoryMarkSize})
                         ->gameObject();
  ring->SetActive(false);
  GameObject* strip = ui::Node(holder, "CategoryStrip", {kStripStartX, 0});
  auto* mark = holder->AddComponent<OpenCategoryMark>();
  mark->mark = ring->Ref();
  mark->strip = strip->Ref();
  auto* layout = strip->AddComponent<UIGrid>();
  layout->cellWidth = kCategoryCell;
  for (int index = 0; index < count; ++index) {
    const IngredientCategory& category = table[index];
    UIButton* button = ui::Button(strip, category.key, "Category/" + category.key, {},
                                   {Binding::Of(panel, &BurgurMakingPanel::OnCategoryButtonClicked, category.sideGrid)},
                                   1, {kCategorySize, kCategorySize});
    // Veggies, Egg and Bacon start switched off; the panel switches them on.
    if (index >= 4 && index <= 6) button->gameObject()->SetActive(false);
    panel->categories.push_back(button->gameObject()->Ref());
    mark->buttons.push_back(button->gameObject()->Ref());
    mark->shelves.push_back(category.sideGrid < int(panel->sideGrids.size()) ? panel->sideGrids[category.sideGrid]
                                                                               : ObjectRef());
  }
  layout->Reposition();
}

// Each category needs a side grid of its own among as many as there are rows.
CategoryTable PlayableRows(const CategoryTable& table) {
  CategoryTable playable;
  std::vector<bool> taken(table.size(), false);
  for (const IngredientCategory& category : table) {
    if (category.sideGrid < 0 || category.sideGrid >= int(table.size()) || taken[category.sideGrid]) {
      Log::Error("BurgurMakingTemplate: the category \"" + category.key + "\" has no side grid of its own (" +
                 std::to_string(category.sideGrid) + "); it is left out");
      continue;
    }
    taken[category.sideGrid] = true;
    playable.push_back(category);
  }
  return playable;
}

void BuildShelves(GameObject* root, BurgurMakingPanel* panel, const CategoryTable& table) {
  // In side-grid order: the index each category button shows.
  std::vector<const IngredientCategory*> bySideGrid;
  for (const IngredientCategory& category : table) {
    if (category.sideGrid >= int(bySideGrid.size())) bySideGrid.resize(category.sideGrid + 1, nullptr);
    bySideGrid[category.sideGrid] = &category;
  }
  panel->gridItems.assign(bySideGrid.size(), {});
  panel->sideGrids.assign(bySideGrid.size(), {});
  const IngredientCategory* firstShown = FindCategory(table, "Patty");  // the heart of a burger
  for (size_t i = 0; i < bySideGrid.size(); ++i) {
    if (!bySideGrid[i]) continue;  // a row left out leaves its grid's place empty
    const IngredientCategory& category = *bySideGrid[i];
    GameObject* grid =
        BuildItemShelf(root, category.picturePrefix + "Grid", ShelfTiles(category), panel, panel->gridItems[i]);
    grid->SetActive(&category == firstShown);
    panel->sideGrids[i] = grid->Ref();
  }
  // A tapped category's shelf slides in at once, its pictures made while nobody taps.
  root->AddComponent<PicturesAhead>()->parts = panel->sideGrids;
}

// Beside the burger on every shape: its height follows the burger on a tall screen.
void AnchorToSide(GameObject* button, ScreenEdgeAnchor::Side side) {
  auto* follow = button->AddComponent<TallStageZoom>();
  follow->zoom = kBurgerZoom;
  follow->grows = false;
  follow->hasStagePlace = true;
  follow->stagePlace = {0, kTallSideButtonY};
  auto* anchor = button->AddComponent<ScreenEdgeAnchor>();
  anchor->side = side;
  anchor->inset = kSideButtonInset;
  anchor->tall = true;
  anchor->tallPlace = {side, kTallSideButtonInset};
}

void BuildBurgerArea(GameObject* root, BurgurMakingPanel* panel) {
  // The plate and the burger stand in a holder that grows on a tall screen; the burger, handed
  // on, leaves it behind, and its layers keep their places in its own units.
  GameObject* stand = ui::Node(root, "BurgerStand");
  stand->AddComponent<TallStageZoom>()->zoom = kBurgerZoom;
  ui::Sprite(stand, "Plate", "Plate", kPlate, 0);
  // The base bun is drawn by the layers' parent itself: it is not a layer, and it goes along
  // when the burger is handed on.
  UITexture* baseBun = ui::Image(stand, "ItemsParent", "BunItems/BaseBun1", kBurger, 0);
  panel->itemsParent = baseBun->gameObject()->Ref();
  panel->baseBun = Ref<UITexture>(baseBun);

  // Layers are copies of this; it stays off and outside the burger so it is never a layer.
  GameObject* layer = ui::Node(root, "BunItem");
  layer->AddComponent<UITexture>();
  layer->SetActive(false);
  panel->bunItems = layer->Ref();

  UIButton* del = ui::Button(root, "Delete", "Delete", {0, kSideButtonY}, {Binding::Of(panel, &BurgurMakingPanel::OnDeleteButtonClicked)},
                              2, {kRoundButton, kRoundButton});
  del->pressedScale = 1;  // the alarm's scale tween moves it
  // Two seconds hold four whole swings, so the alarm leaves the button at rest.
  auto* grow = del->gameObject()->AddComponent<TweenScale>();
  grow->from = Vector3::One();
  grow->to = Vector3{1.25f, 1.25f, 1};
  grow->duration = 0.25f;
  grow->style = UITweener::Style::PingPong;
  grow->SetEnabled(false);
  auto* rock = del->gameObject()->AddComponent<TweenRotation>();
  rock->from = Vector3{0, 0, 0};
  rock->to = Vector3{0, 0, 16};
  rock->duration = 0.25f;
  rock->style = UITweener::Style::PingPong;
  rock->SetEnabled(false);
  AnchorToSide(del->gameObject(), ScreenEdgeAnchor::Side::Left);
  panel->delButton = del->gameObject()->Ref();

  UIButton* next = ui::Button(root, "Next", "Tick", {0, kSideButtonY}, {Binding::Of(panel, &BurgurMakingPanel::OnNextButtonClicked)}, 2,
                               {kRoundButton, kRoundButton});
  next->pressedScale = 1;  // it pulses instead
  next->gameObject()->AddComponent<FocusStart>();  // shown once the top bun is on
  auto* pulse = next->gameObject()->AddComponent<TweenScale>();
  pulse->from = Vector3::One();
  pulse->to = Vector3{1.12f, 1.12f, 1};
  pulse->duration = 0.5f;
  pulse->style = UITweener::Style::PingPong;
  pulse->easing = Easing::EaseInOut;
  AnchorToSide(next->gameObject(), ScreenEdgeAnchor::Side::Right);
  next->gameObject()->SetActive(false);
  panel->nextButton = next->gameObject()->Ref();
}

void BuildAlarmFlash(GameObject* root, BurgurMakingPanel* panel) {
  UISprite* red = ui::Sprite(root, "Red", "Red", {}, 0, {1600, 720});
  red->gameObject()->AddComponent<ScreenCover>()->designSize = {1600, 720};
  red->SetAlpha(0);
  // Over the shelves and their arrows too.
  red->gameObject()->AddComponent<UIPanel>()->depth = 5;
  auto* flash = red->gameObject()->AddComponent<TweenAlpha>();
  flash->from = 0;
  flash->to = 0.85f;
  flash->duration = 0.25f;
  flash->style = UITweener::Style::PingPong;
  flash->SetEnabled(false);
  panel->red = Ref<TweenAlpha>(flash);
}
}  // namespace

GameObject* BuildBurgurMakingTemplate(Scene& scene, GameObject* templates, const CategoryTable& categories) {
  auto* panel = kit::Panel<BurgurMakingPanel>(scene, templates, GameState::BurgurMakingPanel, false);
  GameObject* root = panel->gameObject();
  ui::ScreenBackground(root, "Background", "BG/1", -10, {1600, 720});
  BuildBurgerArea(root, panel);
  panel->ingredientCategories = PlayableRows(categories);
  BuildShelves(root, panel, panel->ingredientCategories);
  BuildCategoryStrip(root, panel, panel->ingredientCategories);
  AddSettingBar(root);
  BuildAlarmFlash(root, panel);
  return root;
}
