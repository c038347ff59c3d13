#include <gtest/gtest.h>

#include "platform/engine/LanguageChoice.h"

namespace {
const std::vector<std::string> kShipped{"ar", "de", "es", "fr", "it", "nl", "pl", "pt_BR", "tr"};

// The flag wins over the settings file, which wins over the locale; the locale is read like
// gettext reads it; territories fall back to the language, then to a sibling territory.
TEST(LanguageChoice, PicksFromFlagSettingsAndLocaleWithFallbacks) {
  struct Case {
    LanguageSources sources;
    std::string code;
    bool warns;
  };
  const Case cases[] = {
      {{"", "", "", "", "", ""}, "", false},                         // nothing set: English
      {{"", "", "", "", "", "de_DE.UTF-8"}, "de", false},            // LANG, territory dropped
      {{"", "", "", "", "fr_CA.UTF-8", "de_DE.UTF-8"}, "fr", false},  // LC_MESSAGES over LANG
      {{"", "", "", "nl_BE", "fr_FR", "de_DE"}, "nl", false},         // LC_ALL over both
      {{"", "", "", "", "", "pt_BR.UTF-8"}, "pt_BR", false},
      {{"", "", "", "", "", "pt_PT.UTF-8"}, "pt_BR", false},          // the one Portuguese shipped
      {{"", "", "", "", "", "es_MX.UTF-8@euro"}, "es", false},
      {{"", "", "it:de", "", "", "fr_FR.UTF-8"}, "it", false},        // LANGUAGE lists preferences
      {{"", "", "ja:de", "", "", "fr_FR.UTF-8"}, "de", false},        // first shipped one in the list
      {{"", "", "de", "", "", "C.UTF-8"}, "", false},                 // LANGUAGE ignored under C
      {{"", "", "", "", "", "POSIX"}, "", false},
      {{"", "", "", "", "", "en_GB.UTF-8"}, "", false},
      {{"", "", "en:de", "", "", "de_DE.UTF-8"}, "", false},          // English preferred first
      {{"", "", "", "", "", "ja_JP.UTF-8"}, "", true},                // no catalogue: English, said once
      {{"tr", "pl", "", "", "", "de_DE.UTF-8"}, "tr", false},         // --lang first
      {{"", "pl", "", "", "", "de_DE.UTF-8"}, "pl", false},           // then the settings file
      {{"pt-br", "", "", "", "", ""}, "pt_BR", false},                // any case, either separator
      {{"AR", "", "", "", "", ""}, "ar", false},
      {{"en", "", "", "", "", "de_DE.UTF-8"}, "", false},             // English asked for
      {{"klingon", "", "", "", "", "de_DE.UTF-8"}, "", true},         // unknown: English, not the locale
      {{"", "xx", "", "", "", ""}, "", true},
      {{"../../etc", "", "", "", "", ""}, "", true},                   // never a path
      {{"de/../../x", "", "", "", "", ""}, "", true},
  };
  for (const Case& c : cases) {
    const auto& s = c.sources;
    const std::string what = "flag=" + s.flag + " settings=" + s.settings + " LANGUAGE=" + s.language +
                             " LC_ALL=" + s.lcAll + " LC_MESSAGES=" + s.lcMessages + " LANG=" + s.lang;
    const LanguageChoice choice = ChooseLanguage(s, kShipped);
    EXPECT_EQ(choice.code, c.code) << what;
    EXPECT_EQ(!choice.warning.empty(), c.warns) << what << ": " << choice.warning;
  }
}

TEST(LanguageChoice, NothingShippedMeansEnglish) {
  LanguageSources s;
  s.lang = "de_DE.UTF-8";
  EXPECT_EQ(ChooseLanguage(s, {}).code, "");
}
}  // namespace
