/*
 * Builds the category dictionary and the item dictionaries once from a table, then answers lookups
 * by key.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/DataProvider.h"

Catalogue::Catalogue(const CategoryTable& table) : categories_(DataProvider::GetCategoriesDictionary(table)) {
  // emplace keeps the first dictionary if a key comes twice in the table.
  for (const IngredientCategory& category : table)
    if (category.HasItems()) items_.emplace(category.key, DataProvider::GetItemDictionary(category));
}

const CatalogueDictionary* Catalogue::Find(const std::string& key) const {
  auto it = items_.find(key);
  return it == items_.end() ? nullptr : &it->second;
}

const CatalogueDictionary& Catalogue::Items(const std::string& key) const {
  // Static, so the reference returned for an unknown key stays valid after the call.
  static const CatalogueDictionary kNone;
  const CatalogueDictionary* items = Find(key);
  return items ? *items : kNone;
}
