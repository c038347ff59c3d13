/*
 * Has CPack build a .deb into a temporary folder, then judges that file from outside with
 * command-line tools. Both tests start from MakePackage, which hands back a path or an empty one
 * plus the tool's output, and an empty path ends the test there. The first test reads control
 * fields, then the file list, then unpacks the archive and starts the game from the unpacked tree;
 * the second passes the package to lintian. Each test makes its own package, so neither depends on
 * the other having run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "../app/RunZestora.h"
#include "PackagingSupport.h"

namespace fs = std::filesystem;

namespace {
// The .deb made by CPack from this build, in `folder`; empty (with the reason)
// on failure.
fs::path MakePackage(const ZestoraFolder &folder, std::string &why) {
  // The cd decides where the package lands, since the search below looks only in this folder.
  // Joined by &&, a failed cd also gives a nonzero exit code.
  Shell pack =
      RunShell("cd " + Quoted(folder.path.string()) + " && " +
               Quoted(CPACK_COMMAND) + " -G DEB --config " +
               Quoted(std::string(ZESTORA_BUILD_DIR) + "/CPackConfig.cmake"));
  fs::path deb;
  // The package's name is not predicted, just its extension. With several .deb files the last one
  // visited would win, in no fixed order, so the folder must start without one.
  for (const auto &entry : fs::directory_iterator(folder.path))
    if (entry.path().extension() == ".deb")
      deb = entry.path();
  // Also covers a run that reports success yet leaves no .deb.
  if (pack.exitCode != 0 || deb.empty())
    why = pack.output;
  return pack.exitCode == 0 ? deb : fs::path();
}
} // namespace

// The .deb built from this tree: its control fields name what the game needs at
// run time and recommend what it copes without, it holds the game where Debian
// puts games, its desktop files, a conffile in /etc and nothing of the tests,
// and its unpacked tree runs.
TEST(DebianPackage, ControlFieldsFilesAndAnUnpackedRun) {
#ifdef ZESTORA_SANITIZED
  GTEST_SKIP() << "the package is made from the normal build";
#endif
  ZestoraFolder folder;
  std::string why;
  fs::path deb = MakePackage(folder, why);
  ASSERT_FALSE(deb.empty()) << why;

  // Asked for a single field, dpkg-deb prints the bare value and a newline, hence the "\n" in the
  // exact comparisons below.
  auto field = [&](const std::string &name) {
    return RunShell("dpkg-deb -f " + Quoted(deb.string()) + " " + name).output;
  };
  EXPECT_EQ(field("Package"), "zestora\n");
  EXPECT_EQ(field("Section"), "games\n");
#if defined(__aarch64__)
  EXPECT_EQ(field("Architecture"), "arm64\n");
  EXPECT_NE(RunShell("file -L " + Quoted(ZESTORA_BINARY)).output.find("ARM aarch64"), std::string::npos);
#else
  EXPECT_EQ(field("Architecture"), RunShell("dpkg --print-architecture").output);
#endif
  // Searched by substring, so version limits after a package name do not matter.
  std::string depends = field("Depends");
  for (const char *package :
       {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-ttf-2.0-0",
        "libsdl2-mixer-2.0-0", "libfontconfig1", "libpng16-16", "libc6",
        "fonts-comfortaa", "fonts-dejavu-core"})
    EXPECT_NE(depends.find(package), std::string::npos)
        << package << " missing from: " << depends;
  std::string recommends = field("Recommends");
  for (const char *package :
       {"fonts-noto-ui-core | fonts-noto-core", "xdg-utils", "xdg-user-dirs",
        "libnotify-bin", "systemd"}) {
    EXPECT_NE(recommends.find(package), std::string::npos)
        << package << " missing from: " << recommends;
    // Nine characters are enough to catch relatives: "fonts-noto-ui-core | fonts-noto-core"
    // becomes "fonts-not", which matches either alternative but not fonts-comfortaa or
    // fonts-dejavu-core. The shorter "systemd" is used whole, so a dependency on libsystemd0 would
    // fail here too.
    EXPECT_EQ(depends.find(std::string(package).substr(0, 9)),
              std::string::npos)
        << package << " is a hard dependency";
  }
  // Exact equality, so a second conffile fails as well as a missing one.
  EXPECT_EQ(RunShell("dpkg-deb --ctrl-tarfile " + Quoted(deb.string()) +
                     " | tar -xO ./conffiles")
                .output,
            "/etc/zestora/zestora.conf\n");

  std::string files = RunShell("dpkg-deb -c " + Quoted(deb.string())).output;
  // The listing ends each line with the path, so the added newline stops a name from matching a
  // longer one that begins the same way.
  for (const char *file :
       {"./usr/games/zestora", "./usr/share/zestora/UI/app_icon.svg",
        "./etc/zestora/zestora.conf", "./usr/share/doc/zestora/copyright",
        "./usr/share/doc/zestora/changelog.Debian.gz",
        "./usr/share/applications/org.zestora.Zestora.desktop",
        "./usr/share/metainfo/org.zestora.Zestora.metainfo.xml",
        "./usr/share/icons/hicolor/256x256/apps/org.zestora.Zestora.png",
        "./usr/share/icons/hicolor/scalable/apps/org.zestora.Zestora.svg",
        "./usr/share/man/man6/zestora.6.gz",
        "./usr/share/doc/zestora/zestora.conf.example"})
    EXPECT_NE(files.find(std::string(file) + "\n"), std::string::npos) << file;
  // These match anywhere in a path, so a stray folder is caught as well as a file.
  for (const char *stray :
       {"zestora_tests", "zestora_bench", "zestora_icon_png", "gtest",
        "benchmark", "/include/", "./usr/bin/", "doc/zestora/LICENSE"})
    EXPECT_EQ(files.find(stray), std::string::npos) << stray;

  Shell unpack = RunShell("dpkg-deb -x " + Quoted(deb.string()) + " " +
                          Quoted((folder.path / "root").string()));
  ASSERT_EQ(unpack.exitCode, 0) << unpack.output;
  // Must be set before Run, so that the unpacked program is the one started.
  folder.program = (folder.path / "root/usr/games/zestora").string();
  Shell sections = RunShell("readelf -S " + Quoted(folder.program));
  EXPECT_EQ(sections.output.find(".comment"), std::string::npos)
      << "stripped of the compiler's notes";
  EXPECT_EQ(sections.output.find(".symtab"), std::string::npos) << "stripped";
  ZestoraRun run =
      folder.Run("--headless --script -",
                 "frames 5\ntap Agree\nwait 1.5\nexpect-top MainMenu\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("not found"), std::string::npos) << run.err;
}

// Debian's own checker finds no error and no warning in the package (pedantic
// and informational notes are printed, not failed on). Overrides, each with its
// reason, live in packaging/debian/.
TEST(DebianPackage, LintianFindsNoErrorOrWarning) {
#ifdef ZESTORA_SANITIZED
  GTEST_SKIP() << "the package is made from the normal build";
#endif
  ZestoraFolder folder;
  std::string why;
  fs::path deb = MakePackage(folder, why);
  ASSERT_FALSE(deb.empty()) << why;
  Shell lintian = RunShell("lintian --pedantic --info --display-experimental " +
                           Quoted(deb.string()));
  std::cout << lintian.output;
  // 127 is the shell's code for a command it cannot find. Without this check a missing lintian
  // would pass, as its output would hold no "E: " or "W: " lines.
  EXPECT_NE(lintian.exitCode, 127)
      << "lintian is missing (tools/setup/install-deps.sh installs it)";
  std::istringstream lines(lintian.output);
  for (std::string line; std::getline(lines, line);) {
    // rfind with position 0 can match only at the start of the line, so a tag quoted inside a
    // longer message does not count.
    EXPECT_NE(line.rfind("E: ", 0), 0u) << line;
    EXPECT_NE(line.rfind("W: ", 0), 0u) << line;
  }
}
