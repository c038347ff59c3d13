/*
 * Turns an ingredient category into a paged row of tappable tiles that can slide in. ShelfTiles
 * decides what the tiles are; BuildItemShelf then makes the shelf, its clipped scroll area, arrows
 * and dots, calling BuildTile for each definition. A tile's name ties the steps together: it names
 * the object, selects the picture and is handed to the panel's click handler. Tile order carries
 * through to the grid, the caller's button list and the dots.
 */
#include "scene/panels/making/ItemShelf.h"

#include "building/BurgurMakingPanel.h"
#include "platform/ui/MyScrollView.h"
#include "core/SoundManager.h"
#include "building/ShelfDots.h"
#include "catalogue/DataProvider.h"
#include "platform/engine/Scene.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/SlideToScreenBottom.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/WidgetKit.h"
#include "scene/panels/making/MakingLayout.h"

namespace making {
namespace {
GameObject* BuildTile(GameObject* grid, const TileDef& tileDef, BurgurMakingPanel* panel) {
  Binding tap = tileDef.kind == TileKind::BaseBun
                    ? Binding::Of(panel, &BurgurMakingPanel::OnBaseBunItemClicked, tileDef.name)
                    : Binding::Of(panel, &BurgurMakingPanel::OnBunItemClicked, tileDef.name);
  UIButton* button = ui::Button(grid, tileDef.name, "ItemTileWide", {}, {tap}, 0, kTile);
  GameObject* tile = button->gameObject();
  // Added before the picture so it comes first among the two children made here. Its centre lands
  // at (86 - 14, 50 - 12) = (72, 38), near the tile's top right corner.
  if (tileDef.marker) ui::Sprite(tile, "Marker", "NewBadge", {kTile.x * 0.5f - 14, kTile.y * 0.5f - 12}, 3, {40, 40});
  // The item as a child knows it (a round patty seen from above, a loaf of bread), filling
  // the tile; the layer it adds keeps the stack's side view.
  UITexture* picture = ui::Image(tile, "Picture", TilePicture(tileDef.name), {0, 0}, 1);
  // No size is passed above, so the picture's own size is halved: 344 by 200 would exactly fill
  // the 172 by 100 tile.
  picture->width *= kTilePictureScale;
  picture->height *= kTilePictureScale;
  return tile;
}
}  // namespace

std::string TilePicture(const std::string& name) { return "UI/Tile/" + name; }

std::vector<TileDef> ShelfTiles(const IngredientCategory& category) {
  std::vector<TileDef> tiles;
  if (category.HasItems()) {
    for (const std::string& key : DataProvider::GetItemDictionary(category).Keys()) tiles.push_back({key, TileKind::Item, true});
    return tiles;
  }
  // Top buns count from 0, the other two from 1: bread 1 gives "0.0", "BaseBun1", "Bun1" and bread
  // 4 gives "3.0", "BaseBun4", "Bun4". That makes twelve tiles, or three pages.
  for (int bread = 1; bread <= 4; ++bread) {
    tiles.push_back({std::to_string(bread - 1) + ".0", TileKind::Item, false});
    tiles.push_back({"BaseBun" + std::to_string(bread), TileKind::BaseBun, false});
    tiles.push_back({"Bun" + std::to_string(bread), TileKind::Item, false});
  }
  return tiles;
}

GameObject* BuildItemShelf(GameObject* parent, const std::string& name, const std::vector<TileDef>& tiles,
                           BurgurMakingPanel* panel, std::vector<ObjectRef>& buttons) {
  GameObject* root = ui::Node(parent, name, kShelf);
  auto* slide = root->AddComponent<TweenPosition>();
  slide->from = Vector3{kShelf.x, kShelfHiddenY, 0};
  slide->to = Vector3{kShelf.x, kShelf.y, 0};
  slide->duration = 0.35f;
  slide->easing = Easing::EaseOut;
  slide->SetEnabled(false);  // plays when a category is tapped
  slide->Sample(1, true);
  root->AddComponent<SlideToScreenBottom>();

  ui::Sprite(root, "Shelf", "ItemShelf", {}, 0, kShelfSize);

  // The scroll view's panel moves; its clip window stays over the four visible tiles.
  GameObject* scroll = ui::Node(root, "Scroll");
  auto* clip = scroll->AddComponent<UIPanel>();
  clip->depth = 1;
  clip->clipping = UIPanel::Clipping::SoftClip;
  // Four cells make the window 720 wide; its height leaves 8 units above and below a tile.
  clip->clipSize = Vector2{kTileCell * kTilesPerPage, kTile.y + 16};
  scroll->AddComponent<UIScrollView>()->movement = UIScrollView::Movement::Horizontal;

  // Starts half of three cells left of centre, at -270, so the first page's tiles centre on -270,
  // -90, 90 and 270.
  GameObject* grid = ui::Node(scroll, "Grid", {-kTileCell * (kTilesPerPage - 1) * 0.5f, 0});
  auto* layout = grid->AddComponent<UIGrid>();
  layout->cellWidth = kTileCell;
  layout->cellHeight = kTile.y;
  // The caller's list is appended to, not cleared, so this shelf's first tile may not be at index
  // 0.
  const size_t first = buttons.size();
  for (const TileDef& tileDef : tiles) buttons.push_back(BuildTile(grid, tileDef, panel)->Ref());
  // A shelf that slides in offers its first tile to keyboard and controller focus.
  if (buttons.size() > first) buttons[first]->AddComponent<FocusStart>();
  layout->Reposition();

  auto* pager = grid->AddComponent<MyScrollView>();
  pager->elementsPerPage = kTilesPerPage;
  pager->movement = MyScrollView::Movement::Horizontal;
  if (auto* sound = root->OwnerScene().FindObjectOfType<SoundManager>())
    pager->pageTurned = Binding::Of(sound, &SoundManager::PlayTapButtonSound);
  // The arrows sit outside the moving panel, on the shelf itself, above the clipped tiles.
  auto arrow = [&](const char* arrowName, const char* sprite, float x, void (PagedScrollView::*page)()) {
    UIButton* b = ui::Button(root, arrowName, sprite, {x, 0}, {Binding::Of<PagedScrollView>(pager, page)}, 2,
                              {kArrowSize, kArrowSize});
    auto* arrowPanel = b->gameObject()->AddComponent<UIPanel>();
    // One above the clip panel's depth of 1.
    arrowPanel->depth = 2;
    return b->gameObject();
  };
  // At 404 a 76 wide arrow spans 366 to 442: outside the window's edge at 360, inside the shelf's
  // at 444.
  pager->previousArrow = arrow("PagePrev", "Prev", -kArrowX, &PagedScrollView::PreviousPage);
  pager->nextArrow = arrow("PageNext", "Next", kArrowX, &PagedScrollView::NextPage);

  // Exactly four tiles still fit one page and get no dots.
  if (tiles.size() > size_t(kTilesPerPage)) {
    auto* dots = root->AddComponent<ShelfDots>();
    dots->scroll = scroll->Ref();
    dots->grid = grid->Ref();
    // Centres the row: twelve dots run from -104.5 to 104.5. This is an x position and hides the
    // outer index of the same name.
    const float first = -kShelfDotStep * float(tiles.size() - 1) * 0.5f;
    for (size_t i = 0; i < tiles.size(); ++i)
      dots->dots.emplace_back(ui::Sprite(root, "Dot" + std::to_string(i + 1), "ShelfDot",
                                          {first + kShelfDotStep * float(i), kShelfDotY}, 2,
                                          {kShelfDotSize, kShelfDotSize}));
  }
  return root;
}

}  // namespace making
