#pragma once
// A map from string key to BaseItem that enumerates in insertion order: the making panel
// pairs the n-th key with the n-th button, so "Veggies10" must come after "Veggies9".
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalogue/BaseItem.h"

class CatalogueDictionary {
 public:
  using Entry = std::pair<std::string, BaseItem>;

  /// Adds `key`; false (and nothing changes) when the key is already there.
  bool Add(const std::string& key, BaseItem item) {
    if (index_.count(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(item));
    return true;
  }
  /// The entry under `key`, or nullptr.
  const BaseItem* Find(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  size_t Count() const { return entries_.size(); }
  /// Keys in insertion order.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& e : entries_) keys.push_back(e.first);
    return keys;
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_;
};
