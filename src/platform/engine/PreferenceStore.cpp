#include "platform/engine/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/SafeFile.h"

namespace {
std::unique_ptr<PreferenceStore> instance;

}  // namespace

PreferenceStore& PreferenceStore::Instance() {
  if (!instance) instance = std::make_unique<PreferenceStore>(DataFolder::File("prefs.json"));
  return *instance;
}

void PreferenceStore::Reload() { instance = std::make_unique<PreferenceStore>(DataFolder::File("prefs.json")); }

PreferenceStore::PreferenceStore(std::string filePath) : path_(std::move(filePath)) { Load(); }

void PreferenceStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || doc.is_discarded() || !doc.is_object()) {
    std::string error;
    std::string aside = SafeFile::SetAside(path_, error);
    Log::Warning("Preferences file " + path_ + " is unreadable; set aside as " + aside +
                 (error.empty() ? "" : " (rename failed: " + error + ")") + ", starting from defaults");
    return;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_number_integer()) {
      int64_t v = value.get<int64_t>();
      if (v >= INT32_MIN && v <= INT32_MAX) values_[key] = static_cast<int32_t>(v);
    } else if (value.is_string()) {
      values_[key] = value.get<std::string>();
    }
  }
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) { values_[key] = value; }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }
void PreferenceStore::DeleteKey(const std::string& key) { values_.erase(key); }
void PreferenceStore::DeleteAll() { values_.clear(); }

bool PreferenceStore::Save() {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values_) {
    if (auto* i = std::get_if<int32_t>(&value))
      doc[key] = *i;
    else
      doc[key] = std::get<std::string>(value);
  }
  std::string data = doc.dump(2) + "\n";
  if (!SafeFile::WriteAtomically(path_, data)) {
    if (!warnedUnwritable_) {
      Log::Warning("Preferences cannot be saved to " + path_ + "; keeping them in memory for this run");
      warnedUnwritable_ = true;
    }
    return false;
  }
  warnedUnwritable_ = false;
  ++saveCount_;
  return true;
}
