/*
 * Turns a requested language or the desktop's locale into the name of a shipped catalogue, an
 * empty name standing for English. FromEnvironment collects the locale variables; ChooseLanguage
 * works from the sources it is handed and does not read the environment itself. An explicit
 * request is decided on its own: if no catalogue fits, the result is English with a warning, and
 * the locale is not consulted. Otherwise the locale's candidates go in order through Normalise and
 * Match until one fits or names English.
 */
#include "platform/engine/LanguageChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/engine/EscapedText.h"

namespace {
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable becomes "", the same as an empty one; building a string from getenv's null
  // would be undefined behaviour.
  return value ? value : "";
}

// "pt-br.UTF-8@euro" -> "pt_BR"; "" for text that is no language code (it names a folder
// later, so only letters and one separator get through).
std::string Normalise(std::string code) {
  code = code.substr(0, code.find_first_of(".@"));
  std::replace(code.begin(), code.end(), '-', '_');
  const auto underscore = code.find('_');
  std::string language = code.substr(0, underscore);
  std::string territory = underscore == std::string::npos ? "" : code.substr(underscore + 1);
  auto letters = [](const std::string& s, size_t low, size_t high) {
    return s.size() >= low && s.size() <= high &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
  };
  if (!letters(language, 2, 3)) return "";
  // Tests for the separator rather than for a non-empty territory, so "de_" is refused. "pt_BR_x"
  // fails too, as its territory is "BR_x".
  if (underscore != std::string::npos && !letters(territory, 2, 3)) return "";
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : territory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return territory.empty() ? language : language + "_" + territory;
}

bool IsEnglish(const std::string& normalised) {
  return normalised == "en" || normalised.rfind("en_", 0) == 0;
}

bool IsPlainC(const std::string& locale) {
  const std::string base = locale.substr(0, locale.find('.'));
  return base.empty() || base == "C" || base == "POSIX";
}

// The shipped catalogue for a normalised code: exact, then the language, then a sibling.
std::string Match(const std::string& code, const std::vector<std::string>& available) {
  auto has = [&](const std::string& name) {
    return std::find(available.begin(), available.end(), name) != available.end();
  };
  if (has(code)) return code;
  const std::string language = code.substr(0, code.find('_'));
  if (has(language)) return language;
  // The underscore in the prefix keeps "fi" from matching "fil_PH". Among several siblings the
  // first in `available` wins, so the order of that list matters.
  for (const std::string& name : available)
    if (name.rfind(language + "_", 0) == 0) return name;
  return "";
}

std::string Unknown(const std::string& code, const std::string& where) {
  return std::string("No translation for the language \"") + EscapeControlBytes(code) + "\" (" + EscapeControlBytes(where) +
         "); the game speaks English";
}
}  // namespace

LanguageSources LanguageSources::FromEnvironment() {
  LanguageSources s;
  s.language = Env("LANGUAGE");
  s.lcAll = Env("LC_ALL");
  s.lcMessages = Env("LC_MESSAGES");
  s.lang = Env("LANG");
  return s;
}

LanguageChoice ChooseLanguage(const LanguageSources& sources, const std::vector<std::string>& available) {
  const bool fromFlag = !sources.flag.empty();
  if (fromFlag || !sources.settings.empty()) {
    const std::string& asked = fromFlag ? sources.flag : sources.settings;
    const std::string code = Normalise(asked);
    if (IsEnglish(code)) return {};
    std::string found = code.empty() ? "" : Match(code, available);
    if (!found.empty()) return {found, ""};
    return {"", Unknown(asked, fromFlag                         ? std::string("--lang")
                               : sources.settingsWhere.empty() ? std::string("lang setting")
                                                               : "lang setting at " + sources.settingsWhere)};
  }

  std::string locale = sources.lcAll;
  if (locale.empty()) locale = sources.lcMessages;
  if (locale.empty()) locale = sources.lang;
  // No locale, "C", "POSIX" or "C.UTF-8" means English without a warning.
  if (IsPlainC(locale)) return {};
  std::vector<std::string> wanted;
  std::stringstream list(sources.language);
  for (std::string item; std::getline(list, item, ':');)
    if (!item.empty()) wanted.push_back(item);
  wanted.push_back(locale);
  for (const std::string& asked : wanted) {
    const std::string code = Normalise(asked);
    if (code.empty()) continue;
    // English ends the search like a found catalogue. With LANGUAGE "de:en:fr" and only "fr"
    // shipped, "de" finds nothing, "en" returns English, and "fr" is not tried.
    if (IsEnglish(code)) return {};
    std::string found = Match(code, available);
    if (!found.empty()) return {found, ""};
  }
  return {"", Unknown(locale, "desktop locale")};
}
