#pragma once
// The fixed ingredient catalogue. Each factory builds a new dictionary with new entries.
#include "catalogue/CatalogueDictionary.h"

class DataProvider {
 public:
  static CatalogueDictionary GetCategoriesDictionary();
  static CatalogueDictionary GetSaucesDictionary();
  static CatalogueDictionary GetLetuceDictionary();
  static CatalogueDictionary GetCheeseDictionary();
  static CatalogueDictionary GetPattiesDictionary();
  static CatalogueDictionary GetEggsDictionary();
  static CatalogueDictionary GetVeggiesDictionary();
  static CatalogueDictionary GetBaconsDictionary();
};
