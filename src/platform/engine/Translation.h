#pragma once
// The language the grown-up texts are shown in. English is the source text: a message with no
// translation is shown as written. Catalogues are gettext's, one zestora.mo per language in
// <locale folder>/<code>/LC_MESSAGES/.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/LanguageChoice.h"
#include "platform/engine/MessageCatalogue.h"

class Translation {
 public:
  static constexpr const char* kDomain = "zestora";

  /// Sets the language by code ("de", "pt_BR", "pt-BR.UTF-8"; "" or "en": English), as the
  /// settings file's lang key does. An unknown code or an unreadable catalogue logs one
  /// warning and leaves English. Returns the catalogue used ("" for English).
  static std::string SetLanguage(const std::string& code);
  /// The flag, settings file and locale weighed by ChooseLanguage, then SetLanguage.
  static std::string Choose(const LanguageSources& sources);
  /// The current catalogue's name ("" while English).
  static const std::string& Language();
  /// The language as a BCP 47 tag for web links: "en", "de", "pt-BR".
  static std::string LanguageTag();
  /// Whether the current language is read right to left.
  static bool RightToLeft();
  /// The current language's catalogue (empty while English).
  static const MessageCatalogue& Catalogue();
  /// The translation of `msgid`, or `msgid` itself.
  static std::string Get(std::string_view msgid);

  /// Where the catalogues are: set explicitly, else beside the executable (share/locale of an
  /// installed tree, locale/ of the build tree).
  static std::string LocaleFolder();
  static void SetLocaleFolder(const std::string& folder);
  /// The catalogues shipped in the locale folder.
  static std::vector<std::string> Available();
};

/// The current language's text for `msgid` (marks the string for xgettext).
inline std::string Tr(std::string_view msgid) { return Translation::Get(msgid); }
/// `msgid` unchanged: marks a constant for xgettext; translate it with Tr where it is used.
constexpr const char* TrNoop(const char* msgid) { return msgid; }
/// Tr with the message's one "%s" replaced by `argument`.
std::string TrFormat(std::string_view msgid, std::string_view argument);
