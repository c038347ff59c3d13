#pragma once
// Persistent key/value store of 32-bit ints and strings. Writes stay in memory until Save;
// the file is replaced atomically, a corrupt file is set aside, an unwritable folder only
// costs persistence.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

class PreferenceStore {
 public:
  /// The store the game uses, backed by "prefs.json" in the data folder.
  static PreferenceStore& Instance();
  /// Re-reads the game's store from the current data folder (tests, --data-dir).
  static void Reload();

  explicit PreferenceStore(std::string filePath);

  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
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

 private:
  void Load();
  std::string path_;
  std::map<std::string, std::variant<int32_t, std::string>> values_;
  int saveCount_ = 0;
  bool warnedUnwritable_ = false;
};
