// Any bytes as user-dirs.dirs: the pictures folder it gives is absolute, one line, never the
// home folder, and written back as the file's own quoted line it reads back the same.
#include <string>

#include "platform/linux/XdgUserDirs.h"

namespace {
std::string Quoted(const std::string& path) {
  std::string out = "\"";
  for (char c : path) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* home : {"/home/kid", "/home/kid/", ""}) {
    const std::string found = XdgUserDirs::Parse(text, "PICTURES", home);
    if (found.empty()) continue;
    if (found[0] != '/' || found.find('\n') != std::string::npos) __builtin_trap();
    if (found == "/home/kid" && std::string(home) != "") __builtin_trap();
    if (found.size() > 1 && found.back() == '/') __builtin_trap();
    if (XdgUserDirs::Parse("XDG_PICTURES_DIR=" + Quoted(found) + "\n", "PICTURES", home) != found) __builtin_trap();
  }
  return 0;
}
