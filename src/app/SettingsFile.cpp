#include "app/SettingsFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/AutomationScript.h"
#include "app/SettingsLocks.h"
#include "platform/engine/SafeFile.h"

namespace {
// Strips the carriage return too, so files with Windows line ends work: " sound \r" runs from
// index 1 to 5 and gives "sound". Blank text gives an empty string.
std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// The spelling must match exactly, lower case included; "On" gives no value and so leads to a
// warning.
std::optional<bool> ParseSwitch(const std::string& value) {
  if (value == "on" || value == "yes" || value == "true" || value == "1") return true;
  if (value == "off" || value == "no" || value == "false" || value == "0") return false;
  return std::nullopt;
}

// Folders in a file: absolute or from the home folder ("~/..."); a relative one would depend
// on where the launcher happened to start the game.
std::optional<std::string> FolderValue(const std::string& value) {
  // Only the user's own home is expanded. A value such as "~other/x" falls through and is refused
  // below for not starting with a slash.
  if (value == "~" || value.rfind("~/", 0) == 0) {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return std::nullopt;
    // Dropping just the tilde keeps the slash: with HOME=/home/kid, "~/Pictures" becomes
    // /home/kid/Pictures.
    return std::string(home) + value.substr(1);
  }
  if (value.empty() || value[0] != '/') return std::nullopt;
  return value;
}

// Why the line cannot be used, or nothing once it is applied.
std::optional<std::string> ApplyLine(const std::string& key, const std::string& value, AppOptions& o,
                                     const std::string& where) {
  bool* flag = key == "fullscreen"          ? &o.fullscreen
               : key == "sound"             ? &o.sound
               : key == "allow-screensaver" ? &o.allowScreensaver
               : key == "links"             ? &o.links
               : key == "share"             ? &o.share
               : key == "invitations"       ? &o.invitations
               : key == "photos"            ? &o.photos
               : key == "grab"              ? &o.grab
                                            : nullptr;
  if (flag) {
    auto on = ParseSwitch(value);
    if (!on) return key + " must be on or off, not \"" + value + "\"";
    *flag = *on;
    return std::nullopt;
  }
  if (key == "lock") return SettingsLocks::Add(value, o);
  if (key == "pointer") {
    if (value != "hidden" && value != "shown") return "pointer must be hidden or shown, not \"" + value + "\"";
    o.hidePointer = value == "hidden";
    return std::nullopt;
  }
  if (key == "data-dir" || key == "pictures-dir") {
    auto folder = FolderValue(value);
    if (!folder) return key + " must be an absolute folder or start with ~/, not \"" + value + "\"";
    return SetValuedOption(o, key, *folder);
  }
  if (key == "lang") {
    // Kept apart from --lang, so a code no translation has is blamed on the file.
    if (value.empty()) return std::string("lang needs a language code such as de or pt_BR");
    o.settingsLang = value;
    o.settingsLangSource = where;
    return std::nullopt;
  }
  return SetValuedOption(o, key, value);
}
}  // namespace

std::vector<std::string> SettingsFile::Paths() {
  std::vector<std::string> paths = {"/etc/zestora/zestora.conf"};
  // An empty or relative XDG_CONFIG_HOME counts as unset and falls back to HOME. With neither
  // usable, only the system file is listed.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // XDG ignores relative values of these variables, and so do we.
  if (config && config[0] == '/')
    paths.push_back(std::string(config) + "/zestora/zestora.conf");
  else if (home && home[0] == '/')
    paths.push_back(std::string(home) + "/.config/zestora/zestora.conf");
  return paths;
}

std::vector<std::string> SettingsFile::Apply(const std::string& path, AppOptions& options) {
  std::vector<std::string> warnings;
  // Every warning quotes the file's bytes escaped: a control byte, a NUL or a stray byte of
  // another encoding reaches the terminal as \xNN, never as itself.
  auto warn = [&](const std::string& text) { warnings.push_back(EscapeControlBytes(text)); };
  std::string text, error;
  switch (SafeFile::ReadStored(path, kMaxBytes, text, error)) {
    case SafeFile::ReadOutcome::Read: break;
    case SafeFile::ReadOutcome::Missing: return warnings;
    case SafeFile::ReadOutcome::NotRegular: warn(path + ": not a readable file, skipped"); return warnings;
    case SafeFile::ReadOutcome::TooLarge: warn(path + ": " + error + ", skipped"); return warnings;
    case SafeFile::ReadOutcome::Failed: warn(path + ": cannot be read (" + error + "), skipped"); return warnings;
  }
  // A byte order mark, as some editors write one, belongs to no key.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == '#') continue;
    auto where = path + ":" + std::to_string(number);
    auto eq = line.find('=');
    if (eq == std::string::npos) {
      warn(where + ": not \"key = value\", line skipped");
      continue;
    }
    if (auto why = ApplyLine(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), options, where))
      warn(where + ": " + *why + ", line skipped");
  }
  return warnings;
}
