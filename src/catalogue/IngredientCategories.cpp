#include "catalogue/IngredientCategories.h"

const CategoryTable& IngredientCategories() {
  // Side grids follow the category handlers (Bun 0 .. Cheese 7); sauces stay tappable during
  // the alarm, so a sauce tap on a full burger raises it again.
  static const CategoryTable table = {
      {"Sauce", "Sauce", 8, "Sauce", "sauceGridItems", 5, false},
      {"Letuce", "Lettuce", 8, "", "letuceGridItems", 6, true},
      {"Cheese", "Cheese", 8, "", "CheeseGridItems", 7, true},
      {"Patty", "Patty", 8, "", "pattyGridItems", 4, true},
      {"Veggies", "Veggies", 10, "", "veggiesGridItems", 2, true},
      {"Egg", "Egg", 8, "", "eggGridItems", 1, true},
      {"Bacon", "Bacon", 8, "", "baconGridItems", 3, true},
      {"Bun", "Bun", 0, "", "bunGridItems", 0, true},
  };
  return table;
}

const IngredientCategory* FindCategory(const CategoryTable& table, const std::string& key) {
  for (const IngredientCategory& category : table)
    if (category.key == key) return &category;
  return nullptr;
}
