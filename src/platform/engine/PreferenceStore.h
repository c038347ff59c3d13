#pragma once
// Persistent key/value store of 32-bit ints and strings. Writes stay in memory until Save;
// the file is replaced atomically, a corrupt file is set aside, an unwritable folder only
// costs persistence. A value of the wrong type or range costs one warning naming its key.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>

class PreferenceStore {
 public:
  /// The store the game uses, backed by "prefs.json" in the data folder.
  static PreferenceStore& Instance();
  /// Re-reads the game's store from the current data folder (tests, --data-dir).
  static void Reload();

  explicit PreferenceStore(std::string filePath);

  /// The stored number; a string stored under `key` gives the default and one warning.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  /// The stored number when it lies in [min, max]; otherwise one warning and the default.
  int32_t GetInt(const std::string& key, int32_t defaultValue, int32_t min, int32_t max) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int32_t value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  /// Writes every value to the file; false (and one warning) when it cannot.
  bool Save();
  /// Number of successful saves, so callers and tests can tell a write happened.
  int SaveCount() const { return saveCount_; }
  const std::string& FilePath() const { return path_; }
  /// A larger file is not preferences: it is set aside unread.
  static constexpr size_t kMaxFileBytes = 1 << 20;

 private:
  void Load();
  void WarnOnce(const std::string& key, const std::string& why) const;
  std::string path_;
  std::map<std::string, std::variant<int32_t, std::string>> values_;
  int saveCount_ = 0;
  bool warnedUnwritable_ = false;
  mutable std::set<std::string> warnedKeys_;  // one warning per key and run
};
