/*
 * Checks translated texts from the built catalogues, and that an unknown language or a damaged
 * file leaves English in use with one warning. SpokenLanguage holds a language for a scope, so the
 * checks after a block see English again. Language and log are shared by the whole process, which
 * is why the log is cleared before warnings are counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SpokenLanguage.h"
#include "platform/engine/Log.h"
#include "platform/engine/MessageCatalogue.h"
#include "platform/engine/Translation.h"

namespace {
// The catalogues compiled into the build tree are found beside the test program.
TEST(Translation, SpeaksEachShippedLanguageAndFallsBackToEnglish) {
  EXPECT_EQ(Translation::Available(),
            (std::vector<std::string>{"ar", "de", "es", "fr", "it", "nl", "pl", "pt_BR", "tr"}));
  {
    // There is no de_AT catalogue in the list above, so the region and encoding are dropped and
    // plain German is used.
    SpokenLanguage german("de_AT.UTF-8");
    EXPECT_EQ(german.used, "de");
    EXPECT_EQ(Tr("Privacy"), "Datenschutz");
    EXPECT_EQ(TrFormat("Deficiencies in %s", "Zestora"), "Verbesserungsvorschläge für Zestora");
    EXPECT_EQ(Tr("A text nobody translated"), "A text nobody translated");
    EXPECT_FALSE(Translation::RightToLeft());
  }
  {
    SpokenLanguage brazil("pt_BR");
    EXPECT_EQ(Translation::LanguageTag(), "pt-BR");
    // Takes over while the Brazilian scope is still open; both end at the brace, the later one
    // first.
    SpokenLanguage arabic("ar");
    EXPECT_TRUE(Translation::RightToLeft());
    EXPECT_EQ(Tr("Privacy"), "الخصوصية");
  }
  EXPECT_EQ(Translation::Language(), "");
  EXPECT_EQ(Tr("Privacy"), "Privacy");
  EXPECT_EQ(Translation::LanguageTag(), "en");

  Log::Clear();
  SpokenLanguage unknown("eo");
  EXPECT_EQ(unknown.used, "");
  EXPECT_EQ(Tr("Privacy"), "Privacy");
  EXPECT_EQ(Log::Count("\"eo\"", LogLevel::Warning), 1);
}

// A damaged catalogue is one warning and English, never a crash or a half-read language.
TEST(Translation, DamagedCataloguesAreRefused) {
  const std::string good = [] {
    std::ifstream in(Translation::LocaleFolder() + "/de/LC_MESSAGES/zestora.mo", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // Makes sure the cuts below, at 20 and 30 bytes, really shorten the file.
  ASSERT_GT(good.size(), 100u);
  MessageCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(catalogue.Parse(good, error)) << error;
  ASSERT_NE(catalogue.Find("Privacy"), nullptr);
  EXPECT_EQ(*catalogue.Find("Privacy"), "Datenschutz");

  std::string tablePastTheEnd = good;
  // Read as a little-endian number these bytes give 2147483647, far beyond the file, while its
  // length stays the same.
  tablePastTheEnd.replace(12, 4, "\xff\xff\xff\x7f");  // where the original strings' table starts
  for (const std::string& bytes :
       {std::string(), good.substr(0, 20), std::string(40, 'x'), good.substr(0, good.size() / 2), tablePastTheEnd}) {
    EXPECT_FALSE(catalogue.Parse(bytes, error)) << bytes.size();
    // The catalogue held the good entries before this loop, so a refused parse must also drop what
    // was loaded earlier.
    EXPECT_EQ(catalogue.Size(), 0u);
  }

  const auto folder = std::filesystem::temp_directory_path() / "zestora-damaged-locale";
  std::filesystem::create_directories(folder / "de" / "LC_MESSAGES");
  std::ofstream(folder / "de" / "LC_MESSAGES" / "zestora.mo", std::ios::binary) << good.substr(0, 30);
  Translation::SetLocaleFolder(folder.string());
  Log::Clear();
  EXPECT_EQ(Translation::SetLanguage("de"), "");
  EXPECT_EQ(Tr("Privacy"), "Privacy");
  EXPECT_EQ(Log::Count("Cannot read the de translation", LogLevel::Warning), 1);
  std::filesystem::remove_all(folder);
}
}  // namespace
