// Any bytes as a compiled catalogue (.mo): reading checks every table and string against the
// end, and what it keeps, written out as a catalogue again, reads back message for message.
#include <cstdint>
#include <map>
#include <string>

#include "FuzzFile.h"
#include "platform/engine/MessageCatalogue.h"

namespace {
void Word(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xff);
}

// A little-endian catalogue of `messages` as msgfmt lays one out (tables, then the strings).
std::string Catalogue(const std::map<std::string, std::string>& messages) {
  const uint32_t count = uint32_t(messages.size());
  const uint32_t originals = 28, translations = originals + count * 8;
  uint32_t at = translations + count * 8;
  std::string head, ids, strs, pool;
  Word(head, 0x950412de);
  Word(head, 0);
  Word(head, count);
  Word(head, originals);
  Word(head, translations);
  Word(head, 0);
  Word(head, 0);
  for (const auto& [id, str] : messages) {
    Word(ids, uint32_t(id.size()));
    Word(ids, at);
    pool += id + '\0';
    at += uint32_t(id.size()) + 1;
  }
  for (const auto& [id, str] : messages) {
    Word(strs, uint32_t(str.size()));
    Word(strs, at);
    pool += str + '\0';
    at += uint32_t(str.size()) + 1;
  }
  return head + ids + strs + pool;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ClearFuzzFolder();
  const std::string path = FuzzFolder() + "/zestora.mo";
  WriteFuzzFile(path, data, size);
  MessageCatalogue catalogue;
  std::string error;
  if (!catalogue.Load(path, error)) {
    if (error.empty() || catalogue.Size() != 0) __builtin_trap();
    return 0;
  }
  // Parse sees the same bytes as Load.
  MessageCatalogue parsed;
  if (!parsed.Parse(std::string_view(reinterpret_cast<const char*>(data), size), error) ||
      parsed.Size() != catalogue.Size())
    __builtin_trap();
  for (const auto& [id, str] : catalogue.Messages())
    if (id.empty() || str.empty() || !catalogue.Find(id) || *catalogue.Find(id) != str) __builtin_trap();
  const std::map<std::string, std::string> messages(catalogue.Messages().begin(), catalogue.Messages().end());
  MessageCatalogue again;
  if (!again.Parse(Catalogue(messages), error) || again.Size() != messages.size()) __builtin_trap();
  for (const auto& [id, str] : messages)
    if (!again.Find(id) || *again.Find(id) != str) __builtin_trap();
  return 0;
}
