#pragma once
// The fixed ingredient catalogue. Each factory builds a new dictionary with new entries.
#include "catalogue/CatalogueDictionary.h"
#include "catalogue/IngredientCategories.h"

class DataProvider {
 public:
  /// Keys in the table's order, ids "0" upward, itemName "Category1" upward.
  static CatalogueDictionary GetCategoriesDictionary(const CategoryTable& table);
  /// prefix1 .. prefixN with ids "1" upward; empty for a category without items.
  static CatalogueDictionary GetItemDictionary(const IngredientCategory& category);

  // The game's own table, one category each.
  static CatalogueDictionary GetCategoriesDictionary();
  static CatalogueDictionary GetSaucesDictionary();
  static CatalogueDictionary GetLetuceDictionary();
  static CatalogueDictionary GetCheeseDictionary();
  static CatalogueDictionary GetPattiesDictionary();
  static CatalogueDictionary GetEggsDictionary();
  static CatalogueDictionary GetVeggiesDictionary();
  static CatalogueDictionary GetBaconsDictionary();
};
