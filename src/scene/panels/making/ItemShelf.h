#pragma once
// One side grid of the burger-making screen: a shelf along the bottom with a paged row of
// item tiles, Previous and Next arrows, and the slide that brings it in.
#include <string>
#include <vector>

#include "catalogue/IngredientCategories.h"
#include "platform/engine/Handle.h"

class BurgurMakingPanel;
class GameObject;

namespace making {

/// What a tile does when tapped.
enum class TileKind { Item, BaseBun };

struct TileDef {
  std::string name;  // item or bun picture name, passed to the handler
  TileKind kind = TileKind::Item;
  bool marker = true;  // a first child the panel switches off at start
};

/// The picture a tile shows for an item or bun name: "UI/Tile/<name>".
std::string TilePicture(const std::string& name);

/// The tiles of a category's shelf: one per catalogue item, each with a marker; a category
/// without items is the buns' (top, base and middle of each bread, so the top buns sit at 0,
/// 3, 6 and 9).
std::vector<TileDef> ShelfTiles(const IngredientCategory& category);

/// Builds the shelf under `parent`; returns its root. `buttons` receives the tiles in order.
GameObject* BuildItemShelf(GameObject* parent, const std::string& name, const std::vector<TileDef>& tiles,
                           BurgurMakingPanel* panel, std::vector<ObjectRef>& buttons);

}  // namespace making
