// The built game picks its language from the desktop's locale, the settings file and --lang,
// in that rising order; an unknown code leaves English and says so once.
#include <gtest/gtest.h>

#include "app/RunZestora.h"

namespace {
TEST(LanguageRun, LocaleThenSettingsFileThenFlag) {
  ZestoraFolder folder;
  const std::string base = folder.environment + " LANGUAGE= LC_ALL= LC_MESSAGES=";
  auto start = [&](const std::string& lang, const std::string& args) {
    folder.environment = base + " LANG=" + lang;
    ZestoraRun run = folder.Run("--headless --data-dir data " + args + " --script -", "frames 2\ndump\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run;
  };
  EXPECT_NE(start("pl_PL.UTF-8", "").out.find("Witajcie, dorośli!"), std::string::npos);
  EXPECT_NE(start("C.UTF-8", "").out.find("Hello, grown-ups!"), std::string::npos);

  std::filesystem::create_directories(folder.path / "config" / "zestora");
  folder.Write("config/zestora/zestora.conf", "lang = de\n");
  EXPECT_NE(start("pl_PL.UTF-8", "").out.find("Hallo, liebe Erwachsene!"), std::string::npos);
  EXPECT_NE(start("pl_PL.UTF-8", "--lang=ar").out.find("مرحبًا أيها الكبار!"), std::string::npos);

  ZestoraRun unknown = start("pl_PL.UTF-8", "--lang xx");
  EXPECT_NE(unknown.out.find("Hello, grown-ups!"), std::string::npos);
  size_t first = unknown.err.find("No translation for the language \"xx\"");
  EXPECT_NE(first, std::string::npos) << unknown.err;
  EXPECT_EQ(unknown.err.find("No translation", first + 1), std::string::npos) << "one line";
  EXPECT_NE(unknown.err.find("(--lang)"), std::string::npos) << unknown.err;

  // A code no translation has, from the file, is blamed on the file's line, not on --lang.
  folder.Write("config/zestora/zestora.conf", "# ours\nlang = yy\n");
  ZestoraRun fromFile = start("pl_PL.UTF-8", "");
  std::string where = (folder.path / "config" / "zestora" / "zestora.conf").string() + ":2";
  EXPECT_NE(fromFile.err.find("No translation for the language \"yy\" (lang setting at " + where + ")"),
            std::string::npos)
      << fromFile.err;
  EXPECT_EQ(fromFile.err.find("--lang"), std::string::npos) << fromFile.err;
}
}  // namespace
