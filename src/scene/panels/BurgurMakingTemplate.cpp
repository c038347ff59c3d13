#include "building/BurgurMakingPanel.h"
#include "catalogue/DataProvider.h"
#include "menus/ScreenEdgeAnchor.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ScreenCover.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "scene/PanelTemplates.h"
#include "scene/kit/SceneKit.h"
#include "scene/panels/making/ItemShelf.h"
#include "scene/panels/making/MakingLayout.h"
#include "scene/parts/SettingBar.h"

using namespace making;

namespace {
using Handler = void (BurgurMakingPanel::*)();

struct Category {
  const char* key;  // also the icon's name under UI/Category/
  Handler handler;
};
// Strip order follows the catalogue's categories; Veggies, Egg and Bacon (4 to 6) start
// switched off and are switched on by the panel.
constexpr Category kCategories[] = {
    {"Sauce", &BurgurMakingPanel::OnSauceButtonClicked},     {"Letuce", &BurgurMakingPanel::OnLettuceButtonClicked},
    {"Cheese", &BurgurMakingPanel::OnCheeseButtonClicked},   {"Patty", &BurgurMakingPanel::OnPattyButtonClicked},
    {"Veggies", &BurgurMakingPanel::OnVeggiesButtonClicked}, {"Egg", &BurgurMakingPanel::OnEggButtonClicked},
    {"Bacon", &BurgurMakingPanel::OnBaconButtonClicked},     {"Bun", &BurgurMakingPanel::OnBunButtonClicked},
};

std::vector<TileDef> ItemTiles(const CatalogueDictionary& items) {
  std::vector<TileDef> tiles;
  for (const std::string& key : items.Keys()) tiles.push_back({key, TileKind::Item, true});
  return tiles;
}

// Each bread comes as top, bottom and middle, so the top buns sit at 0, 3, 6 and 9.
std::vector<TileDef> BunTiles() {
  std::vector<TileDef> tiles;
  for (int bread = 1; bread <= 4; ++bread) {
    tiles.push_back({std::to_string(bread - 1) + ".0", TileKind::Item, false});
    tiles.push_back({"BaseBun" + std::to_string(bread), TileKind::BaseBun, false});
    tiles.push_back({"Bun" + std::to_string(bread), TileKind::Item, false});
  }
  return tiles;
}

void BuildCategoryStrip(GameObject* root, BurgurMakingPanel* panel) {
  GameObject* holder = kit::Node(root, "CategoryBar", {kStripHolderX, kStripY});
  auto* fit = holder->AddComponent<ScreenEdgeAnchor>();
  fit->side = ScreenEdgeAnchor::Side::Middle;
  fit->inset = kStripHolderX;
  fit->rightClearance = kStripRightClearance + kStripHalfWidth - kStripHolderX;
  // The bar's back goes along with the buttons; it sits under the strip, centred on it.
  kit::Sprite(holder, "CategoryStripBack", "CategoryStrip", {-kStripHolderX, kStripBackRise}, 0, kStripBackSize);
  GameObject* strip = kit::Node(holder, "CategoryStrip", {kStripStartX, 0});
  auto* layout = strip->AddComponent<UIGrid>();
  layout->cellWidth = kCategoryCell;
  int index = 0;
  for (const Category& c : kCategories) {
    UIButton* button = kit::Button(strip, c.key, std::string("Category/") + c.key, {}, {Binding::Of(panel, c.handler)},
                                   1, {kCategorySize, kCategorySize});
    if (index >= 4 && index <= 6) button->gameObject()->SetActive(false);
    panel->categories.push_back(button->gameObject()->Ref());
    ++index;
  }
  layout->Reposition();
}

void BuildShelves(GameObject* root, BurgurMakingPanel* panel) {
  struct Shelf {
    const char* name;
    std::vector<TileDef> tiles;
    std::vector<ObjectRef>* buttons;
  };
  // In side-grid order: the index each category handler shows.
  std::vector<Shelf> shelves = {
      {"BunGrid", BunTiles(), &panel->bunGridItems},
      {"EggGrid", ItemTiles(DataProvider::GetEggsDictionary()), &panel->eggGridItems},
      {"VeggiesGrid", ItemTiles(DataProvider::GetVeggiesDictionary()), &panel->veggiesGridItems},
      {"BaconGrid", ItemTiles(DataProvider::GetBaconsDictionary()), &panel->baconGridItems},
      {"PattyGrid", ItemTiles(DataProvider::GetPattiesDictionary()), &panel->pattyGridItems},
      {"SauceGrid", ItemTiles(DataProvider::GetSaucesDictionary()), &panel->sauceGridItems},
      {"LettuceGrid", ItemTiles(DataProvider::GetLetuceDictionary()), &panel->letuceGridItems},
      {"CheeseGrid", ItemTiles(DataProvider::GetCheeseDictionary()), &panel->CheeseGridItems},
  };
  constexpr int kFirstShown = 4;  // patties: the heart of a burger
  for (size_t i = 0; i < shelves.size(); ++i) {
    GameObject* grid = BuildItemShelf(root, shelves[i].name, shelves[i].tiles, panel, *shelves[i].buttons);
    grid->SetActive(int(i) == kFirstShown);
    panel->sideGrids.push_back(grid->Ref());
  }
}

void AnchorToSide(GameObject* button, ScreenEdgeAnchor::Side side) {
  auto* anchor = button->AddComponent<ScreenEdgeAnchor>();
  anchor->side = side;
  anchor->inset = kSideButtonInset;
}

void BuildBurgerArea(GameObject* root, BurgurMakingPanel* panel) {
  kit::Sprite(root, "Plate", "Plate", kPlate, 0);
  // The base bun is drawn by the layers' parent itself: it is not a layer, and it goes along
  // when the burger is handed on.
  UITexture* baseBun = kit::Image(root, "ItemsParent", "BunItems/BaseBun1", kBurger, 0);
  panel->itemsParent = baseBun->gameObject()->Ref();
  panel->baseBun = Ref<UITexture>(baseBun);

  // Layers are copies of this; it stays off and outside the burger so it is never a layer.
  GameObject* layer = kit::Node(root, "BunItem");
  layer->AddComponent<UITexture>();
  layer->SetActive(false);
  panel->bunItems = layer->Ref();

  UIButton* del = kit::Button(root, "Delete", "Delete", {0, kSideButtonY}, {Binding::Of(panel, &BurgurMakingPanel::OnDeleteButtonClicked)},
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

  UIButton* next = kit::Button(root, "Next", "Tick", {0, kSideButtonY}, {Binding::Of(panel, &BurgurMakingPanel::OnNextButtonClicked)}, 2,
                               {kRoundButton, kRoundButton});
  next->pressedScale = 1;  // it pulses instead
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
  UISprite* red = kit::Sprite(root, "Red", "Red", {}, 0, {1600, 720});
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

GameObject* BuildBurgurMakingTemplate(Scene&, GameObject* templates) {
  auto* panel = kit::Panel<BurgurMakingPanel>(templates, GameState::BurgurMakingPanel, false);
  GameObject* root = panel->gameObject();
  kit::ScreenBackground(root, "Background", "BG/1", -10, {1600, 720});
  BuildBurgerArea(root, panel);
  BuildShelves(root, panel);
  BuildCategoryStrip(root, panel);
  AddSettingBar(root);
  BuildAlarmFlash(root, panel);
  return root;
}
