#pragma once
// The translations of one language, read from a compiled gettext catalogue (.mo).
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class MessageCatalogue {
 public:
  /// Far above the game's own catalogues (tens of kilobytes).
  static constexpr size_t kMaxFileBytes = size_t(8) << 20;
  /// Reads a .mo file; false (catalogue left empty, `error` says why) when it is missing,
  /// truncated or not a catalogue.
  bool Load(const std::string& path, std::string& error);
  /// Parses the bytes of a .mo file (either byte order).
  bool Parse(std::string_view bytes, std::string& error);
  /// The translation of `msgid`, or nullptr when the catalogue has none.
  const std::string* Find(std::string_view msgid) const;
  size_t Size() const { return messages_.size(); }
  /// Every translated text, in no particular order.
  std::vector<std::string> Translations() const;
  /// Every message id with its translation.
  const std::unordered_map<std::string, std::string>& Messages() const { return messages_; }

 private:
  std::unordered_map<std::string, std::string> messages_;
};
