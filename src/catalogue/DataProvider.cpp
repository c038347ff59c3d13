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

// Keys prefix1 .. prefixN; itemName is the key unless a shared name is given.
CatalogueDictionary Numbered(const std::string& prefix, int count, const std::string& sharedName = "") {
  CatalogueDictionary dictionary;
  for (int n = 1; n <= count; ++n) {
    std::string key = prefix + std::to_string(n);
    dictionary.Add(key, MakeItem(std::to_string(n), sharedName.empty() ? key : sharedName));
  }
  return dictionary;
}
}  // namespace

CatalogueDictionary DataProvider::GetCategoriesDictionary() {
  static const char* const kKeys[] = {"Sauce", "Letuce", "Cheese", "Patty", "Veggies", "Egg", "Bacon", "Bun"};
  CatalogueDictionary dictionary;
  for (int i = 0; i < 8; ++i)
    dictionary.Add(kKeys[i], MakeItem(std::to_string(i), "Category" + std::to_string(i + 1)));
  return dictionary;
}

CatalogueDictionary DataProvider::GetSaucesDictionary() { return Numbered("Sauce", 8, "Sauce"); }
CatalogueDictionary DataProvider::GetLetuceDictionary() { return Numbered("Lettuce", 8); }
CatalogueDictionary DataProvider::GetCheeseDictionary() { return Numbered("Cheese", 8); }
CatalogueDictionary DataProvider::GetPattiesDictionary() { return Numbered("Patty", 8); }
CatalogueDictionary DataProvider::GetEggsDictionary() { return Numbered("Egg", 8); }
CatalogueDictionary DataProvider::GetVeggiesDictionary() { return Numbered("Veggies", 10); }
CatalogueDictionary DataProvider::GetBaconsDictionary() { return Numbered("Bacon", 8); }
