/*
 * A plain value holding an entry's id, name, currency and price; copies are independent, and two
 * entries are equal only when all four fields match.
 */
#pragma once
// One catalogue entry: an ingredient category or an item.
#include <string>

class BaseItem {
 public:
  enum class CurrencyType : int32_t { Default = 0, XP = 1, Coins = 2, Gems = 3 };

  std::string id;
  std::string itemName;
  CurrencyType currencyType = CurrencyType::Default;
  float price = 0;

  BaseItem() = default;
  BaseItem(std::string id, std::string itemName, CurrencyType currencyType, float price)
      : id(std::move(id)), itemName(std::move(itemName)), currencyType(currencyType), price(price) {}

  bool operator==(const BaseItem&) const = default;
};
