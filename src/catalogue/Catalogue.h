#pragma once
// The dictionaries of one category table, as the game keeps them for the whole run: the
// categories and, for each category with items, its item dictionary.
#include <string>
#include <unordered_map>

#include "catalogue/CatalogueDictionary.h"
#include "catalogue/IngredientCategories.h"

class Catalogue {
 public:
  Catalogue() = default;
  explicit Catalogue(const CategoryTable& table);

  const CatalogueDictionary& Categories() const { return categories_; }
  /// The items of the category `key`; nullptr for a key without items.
  const CatalogueDictionary* Find(const std::string& key) const;
  /// The items of the category `key`; empty for a key without items.
  const CatalogueDictionary& Items(const std::string& key) const;

 private:
  CatalogueDictionary categories_;
  std::unordered_map<std::string, CatalogueDictionary> items_;
};
