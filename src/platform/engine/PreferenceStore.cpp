/*
 * Keeps preferences in a sorted map that is filled from a JSON file on construction and written
 * back by Save alone. Getters answer from memory and fall back to the caller's default, with a
 * warning when a stored value does not fit. The game's own store lives in ProcessState and is
 * opened on first use.
 */
#include "platform/engine/PreferenceStore.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SafeFile.h"

namespace {
struct GameStore {
  std::unique_ptr<PreferenceStore> store;
};
std::unique_ptr<PreferenceStore>& Opened() { return ProcessState::Get<GameStore>().store; }

// Unsigned numbers are tested first, because a huge one read as int64_t would wrap:
// 18446744073709551615 would pass as -1. Fractions are refused, even 1.0.
bool FitsInt32(const nlohmann::json& v) {
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(INT32_MAX);
  if (!v.is_number_integer()) return false;
  int64_t i = v.get<int64_t>();
  return i >= INT32_MIN && i <= INT32_MAX;
}

}  // namespace

PreferenceStore& PreferenceStore::Instance() {
  if (!Opened()) Reload();
  return *Opened();
}

// Replaces the store object: references from an earlier Instance() dangle afterwards, and values
// not yet saved are lost.
void PreferenceStore::Reload() { Opened() = std::make_unique<PreferenceStore>(DataFolder::File("prefs.json")); }

PreferenceStore::PreferenceStore(std::string filePath) : path_(std::move(filePath)) { Load(); }

void PreferenceStore::Load() {
  std::string text, error;
  SafeFile::ReadOutcome outcome = SafeFile::ReadStored(path_, kMaxFileBytes, text, error);
  // No file is the normal first start, so it gives no warning.
  if (outcome == SafeFile::ReadOutcome::Missing) return;
  nlohmann::json doc;
  if (outcome == SafeFile::ReadOutcome::Read) {
    // With exceptions off, a syntax error gives a discarded value instead of a throw.
    doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) error = "not a JSON object";
  }
  if (!error.empty()) {
    std::string renameError;
    // Moving the file away keeps its bytes; left in place, the next Save would replace them.
    std::string aside = SafeFile::SetAside(path_, renameError);
    Log::Warning("Preferences file " + path_ + " is unreadable (" + error + "); set aside as " + aside +
                 (renameError.empty() ? "" : " (rename failed: " + renameError + ")") + ", starting from defaults");
    return;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (FitsInt32(value)) {
      values_[key] = static_cast<int32_t>(value.get<int64_t>());
    } else {
      // A dropped value is not in values_, so the next Save removes it from the file as well.
      Log::Warning("Preference \"" + key + "\" dropped: " + value.dump().substr(0, 40) + " (" + value.type_name() +
                   ") is neither a string nor a whole number in 32 bits");
    }
  }
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  WarnOnce(key, "holds a string, not a number");
  return defaultValue;
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue, int32_t min, int32_t max) const {
  int32_t value = GetInt(key, defaultValue);
  // A value out of range is not clamped: 7 with range 0..5 and default 2 gives 2, not 5. The
  // default of an absent key passes through the same test, so it should lie in the range itself.
  if (value >= min && value <= max) return value;
  WarnOnce(key, "is " + std::to_string(value) + ", outside " + std::to_string(min) + ".." + std::to_string(max));
  return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  WarnOnce(key, "holds a number, not a string");
  return defaultValue;
}

void PreferenceStore::WarnOnce(const std::string& key, const std::string& why) const {
  // insert reports whether the key was new. Wrong type and wrong range share this one mark per
  // key; setting the key clears it, so a later bad value is reported again.
  if (!warnedKeys_.insert(key).second) return;
  Log::Warning("Preference \"" + key + "\" " + why + "; using the default");
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) {
  values_[key] = value;
  warnedKeys_.erase(key);
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  warnedKeys_.erase(key);
}
bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }
void PreferenceStore::DeleteKey(const std::string& key) { values_.erase(key); }
// Like the setters, this changes memory only; the file keeps its values until Save.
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
  std::string error;
  if (!SafeFile::WriteAtomically(path_, data, &error)) {
    // One warning per run of failures: a successful save clears the mark, so a later failure is
    // reported again. The values stay in memory, and the next Save tries them all once more.
    if (!warnedUnwritable_) {
      Log::Warning("Preferences cannot be saved to " + path_ + " (" + error + "); keeping them in memory for this run");
      warnedUnwritable_ = true;
    }
    return false;
  }
  warnedUnwritable_ = false;
  ++saveCount_;
  return true;
}
