#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/SettingsFile.h"
#include <nlohmann/json.hpp>
#include "RunZestora.h"

namespace {
struct Loaded {
  CommandLine command;
  std::vector<std::string> warnings;
};

// The system file, then the user's, then the flags: what main() does.
Loaded Load(const ZestoraFolder& folder, const std::string& system, const std::string& user,
            const std::vector<std::string>& flags) {
  folder.Write("system.conf", system);
  folder.Write("user.conf", user);
  Loaded loaded;
  AppOptions options;
  for (const char* name : {"system.conf", "user.conf"})
    for (auto& w : SettingsFile::Apply((folder.path / name).string(), options)) loaded.warnings.push_back(w);
  loaded.command = CommandLine::Parse(flags, options);
  return loaded;
}
}  // namespace

// System < user < flag, key by key; keys one file leaves alone keep the other's value.
TEST(SettingsFile, LaterFilesAndFlagsWin) {
  ZestoraFolder folder;
  Loaded l = Load(folder,
                  "# set up by the school\nsize = 800x600\nfullscreen = on\nlinks = off\nsound = off\n"
                  "pictures-dir = /srv/pictures\nscan = auto\nscan-seconds = 4\n",
                  "size=1024x768\n  share = off  \ninvitations = no\nfullscreen = off\nscan-seconds = 2.5\n",
                  {"--size=1100x700", "--fullscreen"});
  ASSERT_EQ(l.command.action, CommandLine::Action::Run) << l.command.error;
  EXPECT_TRUE(l.warnings.empty()) << l.warnings.front();
  const AppOptions& o = l.command.options;
  EXPECT_EQ(o.width, 1100);  // flag over user over system
  EXPECT_EQ(o.height, 700);
  EXPECT_TRUE(o.fullscreen);  // flag over user's off
  EXPECT_FALSE(o.links);      // system only
  EXPECT_FALSE(o.share);      // user only
  EXPECT_FALSE(o.invitations);
  EXPECT_FALSE(o.sound);
  EXPECT_EQ(o.picturesDir, "/srv/pictures");
  EXPECT_TRUE(o.dataDir.empty());
  EXPECT_EQ(o.scan, "auto");           // system only
  EXPECT_DOUBLE_EQ(o.scanSeconds, 2.5);  // user over system

  // --windowed beats a file's fullscreen and is no contradiction with it.
  Loaded windowed = Load(folder, "fullscreen = on\ndisplay = 2\n", "", {"--windowed"});
  ASSERT_EQ(windowed.command.action, CommandLine::Action::Run) << windowed.command.error;
  EXPECT_FALSE(windowed.command.options.fullscreen);
  EXPECT_EQ(windowed.command.options.display, 2);
}

// Each bad line is one warning naming the file and line, and only that line is skipped.
TEST(SettingsFile, BadLinesWarnOnceWithFileAndLineAndAreSkipped) {
  struct Case {
    const char* line;
    const char* why;
  } cases[] = {
      {"colour = blue", "unknown key \"colour\""},
      {"just words", "not \"key = value\""},
      {"size = 10x10", "is not WIDTHxHEIGHT"},
      {"size = big", "is not WIDTHxHEIGHT"},
      {"links = maybe", "links must be on or off"},
      {"display = 0", "not a monitor number"},
      {"data-dir = relative/folder", "must be an absolute folder"},
      {"pictures-dir =", "must be an absolute folder"},
      {"scan = sometimes", "scan \"sometimes\" is not off, auto or step"},
      {"scan-seconds = 0.1", "scan-seconds \"0.1\" is not a number of seconds from 0.25 to 30"},
      {"scan-seconds = 1,5", "is not a number of seconds"},
  };
  ZestoraFolder folder;
  for (const Case& c : cases) {
    std::string text = std::string("size = 900x600\n\n") + c.line + "\nshare = off\n";
    Loaded l = Load(folder, text, "", {});
    ASSERT_EQ(l.warnings.size(), 1u) << c.line;
    EXPECT_NE(l.warnings[0].find((folder.path / "system.conf").string() + ":3: "), std::string::npos) << l.warnings[0];
    EXPECT_NE(l.warnings[0].find(c.why), std::string::npos) << l.warnings[0];
    // The lines around it still count, and the bad value changed nothing.
    EXPECT_EQ(l.command.options.width, 900) << c.line;
    EXPECT_FALSE(l.command.options.share) << c.line;
    EXPECT_TRUE(l.command.options.links) << c.line;
    EXPECT_TRUE(l.command.options.dataDir.empty()) << c.line;
  }
}

// The file's bytes reach a warning escaped: a terminal's control sequence, a NUL and a stray
// byte order mark come out as \xNN; one at the start of the file is no part of the first key.
TEST(SettingsFile, WarningsQuoteTheFileEscaped) {
  ZestoraFolder folder;
  AppOptions options;
  folder.Write("odd.conf", std::string("\xEF\xBB\xBFsize = 800x600\n"
                                       "\x1b[2Jcolour = blue\n"
                                       "sh\0are = off\n"
                                       "links = \xEF\xBB\xBFoff\n",
                                       64));
  auto warnings = SettingsFile::Apply((folder.path / "odd.conf").string(), options);
  EXPECT_EQ(options.width, 800) << "the mark at the start was taken for part of the key";
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find(":2: unknown key \"\\x1b[2Jcolour\""), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find(":3: unknown key \"sh\\x00are\""), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[2].find(":4: links must be on or off, not \"\\xef\\xbb\\xbfoff\""), std::string::npos)
      << warnings[2];
  for (const std::string& w : warnings)
    for (unsigned char c : w) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "a raw byte " << int(c) << " in " << w;
  EXPECT_TRUE(options.share);
}

// A folder that can never hold files (a file or a device stands there) is said at once: the
// file's line is skipped with one warning, the flag is refused.
TEST(SettingsFile, AFolderThatCanNeverWorkIsSaidAtTheStart) {
  ZestoraFolder folder;
  folder.Write("plain.txt", "not a folder");
  const std::string plain = (folder.path / "plain.txt").string();
  for (const std::string& bad : {std::string("/dev/null"), plain, plain + "/inside"}) {
    SCOPED_TRACE(bad);
    for (const char* key : {"pictures-dir", "data-dir"}) {
      Loaded l = Load(folder, std::string(key) + " = " + bad + "\n", "", {});
      ASSERT_EQ(l.warnings.size(), 1u);
      EXPECT_NE(l.warnings[0].find("system.conf:1: " + std::string(key) + " \"" + bad + "\""), std::string::npos)
          << l.warnings[0];
      EXPECT_NE(l.warnings[0].find("nothing can be kept there"), std::string::npos) << l.warnings[0];
      EXPECT_TRUE(l.command.options.picturesDir.empty());
      EXPECT_TRUE(l.command.options.dataDir.empty());
      CommandLine flag = CommandLine::Parse({"--" + std::string(key), bad});
      EXPECT_EQ(flag.action, CommandLine::Action::Error);
      EXPECT_NE(flag.error.find("nothing can be kept there"), std::string::npos) << flag.error;
    }
  }
  // A folder not made yet is fine: the game makes it.
  Loaded later = Load(folder, "pictures-dir = " + (folder.path / "not-yet").string() + "\n", "", {});
  EXPECT_TRUE(later.warnings.empty());
  EXPECT_EQ(later.command.options.picturesDir, (folder.path / "not-yet").string());
}

// A missing file is normal and silent; one that cannot be read is one warning and changes nothing.
TEST(SettingsFile, MissingAndUnreadableFiles) {
  ZestoraFolder folder;
  AppOptions options;
  EXPECT_TRUE(SettingsFile::Apply((folder.path / "absent.conf").string(), options).empty());

  std::filesystem::create_directory(folder.path / "folder.conf");
  auto warnings = SettingsFile::Apply((folder.path / "folder.conf").string(), options);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("folder.conf: not a readable file"), std::string::npos) << warnings[0];

  if (::geteuid() != 0) {  // root reads any file
    folder.Write("locked.conf", "size = 800x600\n");
    std::filesystem::permissions(folder.path / "locked.conf", std::filesystem::perms::none);
    warnings = SettingsFile::Apply((folder.path / "locked.conf").string(), options);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("cannot be read"), std::string::npos) << warnings[0];
  }
  EXPECT_EQ(options.width, AppOptions().width);
}

// The user's file is found through XDG_CONFIG_HOME, its warnings reach the terminal, and a
// flag still wins; the game runs.
TEST(SettingsFile, TheProgramReadsTheUsersFile) {
  ZestoraFolder folder;
  std::filesystem::create_directories(folder.path / "config" / "zestora");
  folder.Write("config/zestora/zestora.conf", "size = 1024x768\nwobble = on\nsound = off\n");
  ZestoraRun run = folder.Run("--headless --script -", "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto dump = nlohmann::json::parse(run.out);
  EXPECT_EQ(dump["screen"]["width"], 1024);
  EXPECT_NE(run.err.find("zestora.conf:2: unknown key \"wobble\""), std::string::npos) << run.err;
  // Silence the grown-ups chose is no fault.
  EXPECT_NE(run.err.find("[info] Sound is off"), std::string::npos) << run.err;

  ZestoraRun flagged = folder.Run("--headless --size 800x600 --script -", "dump\n");
  ASSERT_EQ(flagged.exitCode, 0) << flagged.err;
  EXPECT_EQ(nlohmann::json::parse(flagged.out)["screen"]["width"], 800);
}
