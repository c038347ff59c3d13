// The translation files themselves: the template lists every text the sources mark, each
// shipped language translates all of it, and msgfmt accepts every file as it would at build.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
struct Output {
  int status = -1;
  std::string text;
};

Output Capture(const std::string& command) {
  Output out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) out.text += buffer.data();
  const int status = pclose(pipe);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

const fs::path kPo = fs::path(ZESTORA_SOURCE_DIR) / "po";

std::vector<fs::path> ShippedPoFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kPo))
    if (entry.path().extension() == ".po") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Catalogue, TheTemplateHoldsExactlyTheTextsTheSourcesMark) {
  const fs::path fresh = fs::temp_directory_path() / ("zestora-fresh-" + std::to_string(getpid()) + ".pot");
  Output made = Capture("bash " + std::string(ZESTORA_SOURCE_DIR) + "/tools/i18n/update-pot.sh " + fresh.string());
  ASSERT_EQ(made.status, 0) << made.text;
  const std::string committed = (kPo / "zestora.pot").string();
  // Both ways: nothing marked is missing from the template, nothing in it is stale.
  Output missing = Capture("msgcmp --use-untranslated " + committed + " " + fresh.string());
  Output stale = Capture("msgcmp --use-untranslated " + fresh.string() + " " + committed);
  fs::remove(fresh);
  EXPECT_EQ(missing.status, 0) << "run `make pot`: " << missing.text;
  EXPECT_EQ(stale.status, 0) << "run `make pot`: " << stale.text;
}

TEST(Catalogue, EveryShippedLanguageIsCompleteAndPassesMsgfmtCheck) {
  const auto files = ShippedPoFiles();
  ASSERT_GE(files.size(), 9u);
  const std::string pot = (kPo / "zestora.pot").string();
  // LINGUAS is what msgfmt merges into the launcher entry and the listing: every language.
  std::ifstream linguas(kPo / "LINGUAS");
  std::vector<std::string> listed;
  for (std::string code; linguas >> code;) listed.push_back(code);
  std::vector<std::string> shipped;
  for (const fs::path& po : files) shipped.push_back(po.stem().string());
  EXPECT_EQ(listed, shipped);
  for (const fs::path& po : files) {
    SCOPED_TRACE(po.filename().string());
    Output check = Capture("msgfmt --check --statistics -o /dev/null " + po.string());
    EXPECT_EQ(check.status, 0) << check.text;
    EXPECT_EQ(check.text.find("fuzzy"), std::string::npos) << check.text;
    EXPECT_EQ(check.text.find("untranslated"), std::string::npos) << check.text;
    EXPECT_EQ(check.text.find("warning"), std::string::npos) << check.text;
    // Every text of the template has its translation here (a missing or empty one fails).
    Output complete = Capture("msgcmp " + po.string() + " " + pot);
    EXPECT_EQ(complete.status, 0) << complete.text;
  }
}
}  // namespace
