#pragma once
// Which shipped translation to speak, from the flag, the settings file or the desktop's locale.
#include <string>
#include <vector>

struct LanguageSources {
  std::string flag;      // --lang
  std::string settings;  // the settings file's lang key
  // The desktop's locale, read the way gettext reads it: LANGUAGE is a list of preferences,
  // honoured only when the locale itself is not C.
  std::string language, lcAll, lcMessages, lang;
  std::string settingsWhere;  // where the settings key stands ("FILE:LINE"), for its warning
  /// The current process's environment.
  static LanguageSources FromEnvironment();
};

struct LanguageChoice {
  std::string code;     // a shipped catalogue's name, or "" for English
  std::string warning;  // why a requested language was not taken; "" when all went well
};

/// Picks from `available` (catalogue names such as "de" or "pt_BR"): an explicit choice (flag,
/// then settings) else the locale; "pt_PT.UTF-8" falls back to "pt" and then to any "pt_*".
LanguageChoice ChooseLanguage(const LanguageSources& sources, const std::vector<std::string>& available);
