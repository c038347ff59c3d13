#pragma once
// One ingredient category: a row of the table that the catalogue, the burger-making panel and
// its scene are all built from. A new category is a new row (and its pictures).
#include <string>
#include <vector>

struct IngredientCategory {
  std::string key;            // catalogue key; also the strip button's name and its icon "UI/Category/<key>"
  std::string picturePrefix;  // items prefix1 .. prefixN, drawn by "BunItems/<item>"; its shelf is "<prefix>Grid"
  int itemCount = 0;          // 0: no item dictionary (the buns are named by their buttons)
  std::string sharedItemName; // every entry's itemName when set; otherwise each entry's own key
  std::string buttonList;     // the panel's name for the category's item buttons, as the log says it
  int sideGrid = 0;           // the item grid its button slides in
  bool lockedByAlarm = true;  // the alarm switches its item buttons off

  bool HasItems() const { return itemCount > 0; }
};

using CategoryTable = std::vector<IngredientCategory>;

/// The game's eight categories, in the catalogue's order (also the strip's, left to right).
const CategoryTable& IngredientCategories();

/// The row of `table` under `key`, or nullptr.
const IngredientCategory* FindCategory(const CategoryTable& table, const std::string& key);
