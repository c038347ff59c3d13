/*
 * Reads a compiled catalogue into a map from message id to translation. Load fetches the file's
 * bytes under a size limit and hands them to Parse, which learns the byte order from the magic
 * number, checks both string tables and then copies out the pairs. Either call drops the previous
 * contents first, and a failure leaves the map empty. The lookups read whatever the last
 * successful call stored.
 */
#include "platform/engine/MessageCatalogue.h"

#include <cstdint>

#include "platform/engine/SafeFile.h"

namespace {
constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;

// Puts the bytes together lowest first, so the result does not depend on the host's byte order;
// `swapped` then reverses it for a big-endian file. The caller must make sure that four bytes
// exist from `at`.
uint32_t Word(std::string_view bytes, size_t at, bool swapped) {
  uint32_t w = 0;
  for (int i = 0; i < 4; ++i) w |= uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  if (swapped) w = (w >> 24) | ((w >> 8) & 0xff00) | ((w << 8) & 0xff0000) | (w << 24);
  return w;
}
}  // namespace

bool MessageCatalogue::Load(const std::string& path, std::string& error) {
  messages_.clear();
  // Through the checked open: a FIFO or a device at a catalogue's name is refused, not waited on.
  std::string content, why;
  if (SafeFile::ReadStored(path, kMaxFileBytes, content, why) != SafeFile::ReadOutcome::Read) {
    error = "cannot open " + path + (why.empty() ? "" : " (" + why + ")");
    return false;
  }
  if (!Parse(content, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool MessageCatalogue::Parse(std::string_view bytes, std::string& error) {
  messages_.clear();
  if (bytes.size() < 28) {
    error = "too short for a message catalogue";
    return false;
  }
  const uint32_t magic = Word(bytes, 0, false);
  if (magic != kMagic && magic != kSwappedMagic) {
    error = "not a message catalogue";
    return false;
  }
  const bool swapped = magic == kSwappedMagic;
  const uint64_t count = Word(bytes, 8, swapped);
  const uint64_t originals = Word(bytes, 12, swapped);
  const uint64_t translations = Word(bytes, 16, swapped);
  // Every table and string is checked against the file's end before it is read.
  auto tableFits = [&](uint64_t table) { return table + count * 8 <= bytes.size(); };
  if (!tableFits(originals) || !tableFits(translations)) {
    error = "string tables run past the end";
    return false;
  }
  auto text = [&](uint64_t table, uint64_t i, std::string_view& out) {
    const uint64_t length = Word(bytes, table + i * 8, swapped);
    const uint64_t offset = Word(bytes, table + i * 8 + 4, swapped);
    // In a 100-byte file, offset 90 with length 9 passes, leaving byte 99 for the NUL; length 10
    // is refused.
    if (offset + length >= bytes.size()) return false;  // the terminating NUL must be there too
    out = bytes.substr(offset, length);
    return true;
  };
  for (uint64_t i = 0; i < count; ++i) {
    std::string_view msgid, msgstr;
    if (!text(originals, i, msgid) || !text(translations, i, msgstr)) {
      messages_.clear();
      error = "string " + std::to_string(i) + " runs past the end";
      return false;
    }
    if (msgid.empty() || msgstr.empty()) continue;  // the header, or a message left untranslated
    // For a repeated id, emplace keeps the first translation.
    messages_.emplace(msgid, msgstr);
  }
  return true;
}

// The pointer leads into the map, so it is good only until the next Load or Parse.
const std::string* MessageCatalogue::Find(std::string_view msgid) const {
  auto found = messages_.find(std::string(msgid));
  return found == messages_.end() ? nullptr : &found->second;
}

std::vector<std::string> MessageCatalogue::Translations() const {
  std::vector<std::string> texts;
  for (const auto& [msgid, msgstr] : messages_) texts.push_back(msgstr);
  return texts;
}
