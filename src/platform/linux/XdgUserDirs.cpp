#include "platform/linux/XdgUserDirs.h"

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "platform/engine/SafeFile.h"

namespace {
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// A double-quoted shell word with backslash escapes; the quotes are required (the file's
// writer always quotes, and an unquoted value could hold shell syntax we do not run).
bool Unquote(std::string_view value, std::string& out) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
  value = value.substr(1, value.size() - 2);
  out.clear();
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '"') return false;  // a stray quote: not one word
    if (c == '\\' && i + 1 < value.size()) c = value[++i];
    out += c;
  }
  return true;
}

std::string Resolve(const std::string& raw, const std::string& home) {
  constexpr std::string_view kHome = "$HOME";
  std::string path;
  if (raw.compare(0, kHome.size(), kHome) == 0 && (raw.size() == kHome.size() || raw[kHome.size()] == '/')) {
    if (home.empty()) return "";
    path = home + raw.substr(kHome.size());
  } else if (!raw.empty() && raw.front() == '/') {
    path = raw;
  } else {
    return "";  // relative paths mean nothing here
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  std::string bareHome = home;
  while (bareHome.size() > 1 && bareHome.back() == '/') bareHome.pop_back();
  return path == bareHome ? "" : path;
}
}  // namespace

namespace XdgUserDirs {
std::string Parse(const std::string& fileText, const std::string& key, const std::string& home) {
  const std::string name = "XDG_" + key + "_DIR=";
  std::string found;
  std::istringstream lines(fileText);
  std::string line;
  while (std::getline(lines, line)) {
    std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#') continue;
    if (text.substr(0, name.size()) != name) continue;
    std::string raw;
    if (!Unquote(Trim(text.substr(name.size())), raw)) continue;
    std::string path = Resolve(raw, home);
    if (!path.empty()) found = path;
  }
  return found;
}

std::string Lookup(const std::string& key) {
  const char* homeValue = std::getenv("HOME");
  std::string home = homeValue ? homeValue : "";
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string folder = config && config[0] == '/' ? config : (home.empty() ? "" : home + "/.config");
  if (folder.empty()) return "";
  // Through the checked open: a FIFO there must not hold the game's start.
  std::string text, error;
  if (SafeFile::ReadStored(folder + "/user-dirs.dirs", kMaxFileBytes, text, error) != SafeFile::ReadOutcome::Read)
    return "";
  return Parse(text, key, home);
}
}  // namespace XdgUserDirs
