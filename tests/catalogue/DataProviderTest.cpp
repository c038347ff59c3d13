/*
 * Checks the contents and order of the dictionaries that DataProvider builds, then how
 * CatalogueDictionary refuses a duplicate key. A table of factory functions lets one loop walk the
 * seven item dictionaries entry by entry. The tests share no state.
 */
#include <gtest/gtest.h>

#include "catalogue/DataProvider.h"

namespace {
TEST(DataProviderTest, CategoriesKeepTheirOrderAndNames) {
  CatalogueDictionary categories = DataProvider::GetCategoriesDictionary();
  EXPECT_EQ(categories.Keys(),
            (std::vector<std::string>{"Sauce", "Letuce", "Cheese", "Patty", "Veggies", "Egg", "Bacon", "Bun"}));
  EXPECT_EQ(*categories.Find("Sauce"), BaseItem("0", "Category1", BaseItem::CurrencyType::Default, 0));
  EXPECT_EQ(categories.Find("Bun")->itemName, "Category8");
  // Category ids count from 0 while the names count from 1, so the eighth category has id 7.
  EXPECT_EQ(categories.Find("Bun")->id, "7");
}

TEST(DataProviderTest, ItemDictionariesEnumerateInInsertionOrder) {
  struct Case {
    CatalogueDictionary (*factory)();
    std::string prefix;
    size_t count;
  };
  const Case cases[] = {
      {DataProvider::GetSaucesDictionary, "Sauce", 8},   {DataProvider::GetLetuceDictionary, "Lettuce", 8},
      {DataProvider::GetCheeseDictionary, "Cheese", 8},  {DataProvider::GetPattiesDictionary, "Patty", 8},
      {DataProvider::GetEggsDictionary, "Egg", 8},       {DataProvider::GetVeggiesDictionary, "Veggies", 10},
      {DataProvider::GetBaconsDictionary, "Bacon", 8},
  };
  for (const Case& c : cases) {
    CatalogueDictionary d = c.factory();
    ASSERT_EQ(d.Count(), c.count) << c.prefix;
    size_t n = 1;
    for (const auto& [key, item] : d) {
      EXPECT_EQ(key, c.prefix + std::to_string(n));
      EXPECT_EQ(item.id, std::to_string(n));
      // Sauces share one display name, whereas the other items repeat their key, such as Cheese3.
      EXPECT_EQ(item.itemName, c.prefix == "Sauce" ? "Sauce" : key);
      EXPECT_EQ(item.currencyType, BaseItem::CurrencyType::Default);
      EXPECT_EQ(item.price, 0);
      ++n;
    }
  }
  // Insertion order differs from sorted order here: sorted as text, Veggies10 would follow
  // Veggies1 and the last key would be Veggies9.
  EXPECT_EQ(DataProvider::GetVeggiesDictionary().Keys().back(), "Veggies10");
}

TEST(DataProviderTest, EachCallBuildsANewDictionary) {
  CatalogueDictionary a = DataProvider::GetEggsDictionary();
  CatalogueDictionary b = DataProvider::GetEggsDictionary();
  // Both dictionaries are alive at once, so differing addresses prove separate storage.
  EXPECT_NE(a.Find("Egg1"), b.Find("Egg1"));
  EXPECT_EQ(*a.Find("Egg1"), *b.Find("Egg1"));
}

TEST(CatalogueDictionaryTest, DuplicateKeyIsRefused) {
  CatalogueDictionary d;
  EXPECT_TRUE(d.Add("Veggies2", BaseItem("2", "a", BaseItem::CurrencyType::Default, 0)));
  EXPECT_FALSE(d.Add("Veggies2", BaseItem("9", "b", BaseItem::CurrencyType::Coins, 1)));
  EXPECT_EQ(d.Count(), 1u);
  EXPECT_EQ(d.Find("Veggies2")->itemName, "a");
  EXPECT_EQ(d.Find("Veggies3"), nullptr);
}
}  // namespace
