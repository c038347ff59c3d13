/*
 * Turns rows of the category table into dictionaries of BaseItem entries. One factory makes an
 * entry per category, the other an entry per numbered item of one category. The named getters look
 * up their row in the game's own table through ItemsOf and build afresh on each call, so callers
 * share nothing.
 */
#include "catalogue/DataProvider.h"

#include <string>

namespace {
// Entries are made empty and then filled, so every field is set explicitly.
BaseItem MakeItem(std::string id, std::string itemName) {
  BaseItem item;
  item.id = std::move(id);
  item.itemName = std::move(itemName);
  item.currencyType = BaseItem::CurrencyType::Default;
  item.price = 0;
  return item;
}

// A key that is not in the table gives an empty dictionary, not an error.
CatalogueDictionary ItemsOf(const std::string& key) {
  const IngredientCategory* category = FindCategory(IngredientCategories(), key);
  return category ? DataProvider::GetItemDictionary(*category) : CatalogueDictionary();
}
}  // namespace

CatalogueDictionary DataProvider::GetCategoriesDictionary(const CategoryTable& table) {
  CatalogueDictionary dictionary;
  // The id counts from 0 and the name from 1: the first row, "Sauce", gets id "0" and name
  // "Category1".
  for (size_t i = 0; i < table.size(); ++i)
    dictionary.Add(table[i].key, MakeItem(std::to_string(i), "Category" + std::to_string(i + 1)));
  return dictionary;
}

CatalogueDictionary DataProvider::GetItemDictionary(const IngredientCategory& category) {
  CatalogueDictionary dictionary;
  // Numbers start at 1, so a count of 0 skips the loop. "Sauce" gives keys "Sauce1" to "Sauce8",
  // all named "Sauce"; "Cheese" has no shared name, so "Cheese1" is also its own name.
  for (int n = 1; n <= category.itemCount; ++n) {
    std::string key = category.picturePrefix + std::to_string(n);
    dictionary.Add(key, MakeItem(std::to_string(n), category.sharedItemName.empty() ? key : category.sharedItemName));
  }
  return dictionary;
}

CatalogueDictionary DataProvider::GetCategoriesDictionary() { return GetCategoriesDictionary(IngredientCategories()); }
CatalogueDictionary DataProvider::GetSaucesDictionary() { return ItemsOf("Sauce"); }
// The argument is the row's key, spelled as in the table; the items in it still begin with the
// picture prefix "Lettuce".
CatalogueDictionary DataProvider::GetLetuceDictionary() { return ItemsOf("Letuce"); }
CatalogueDictionary DataProvider::GetCheeseDictionary() { return ItemsOf("Cheese"); }
CatalogueDictionary DataProvider::GetPattiesDictionary() { return ItemsOf("Patty"); }
CatalogueDictionary DataProvider::GetEggsDictionary() { return ItemsOf("Egg"); }
CatalogueDictionary DataProvider::GetVeggiesDictionary() { return ItemsOf("Veggies"); }
CatalogueDictionary DataProvider::GetBaconsDictionary() { return ItemsOf("Bacon"); }
