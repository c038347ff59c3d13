/*
 * Packs the finished build into a .deb in a scratch folder, then examines that one file through
 * dpkg-deb: its fields, its listing and its unpacked tree. The steps build on each other, so
 * packing, finding the package and unpacking end the test on failure, while single fields and
 * files are only expected, so one run reports all the gaps.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../app/RunZestora.h"
#include "PackagingSupport.h"

namespace fs = std::filesystem;

// The .deb built from this tree: its control fields name what the game needs at run time,
// it holds the game and its desktop files and nothing of the tests, and its unpacked tree runs.
TEST(DebianPackage, ControlFieldsFilesAndAnUnpackedRun) {
#ifdef ZESTORA_SANITIZED
  GTEST_SKIP() << "the package is made from the normal build";
#endif
  ZestoraFolder folder;
  // The cd matters: the package is searched for in this folder below.
  Shell pack = RunShell("cd " + Quoted(folder.path.string()) + " && " + Quoted(CPACK_COMMAND) + " -G DEB --config " +
                        Quoted(std::string(ZESTORA_BUILD_DIR) + "/CPackConfig.cmake"));
  ASSERT_EQ(pack.exitCode, 0) << pack.output;
  fs::path deb;
  for (const auto& entry : fs::directory_iterator(folder.path))
    if (entry.path().extension() == ".deb") deb = entry.path();
  ASSERT_FALSE(deb.empty()) << pack.output;

  auto field = [&](const std::string& name) { return RunShell("dpkg-deb -f " + Quoted(deb.string()) + " " + name).output; };
  // The output is compared whole, newline included, so a longer name that starts with zestora
  // fails.
  EXPECT_EQ(field("Package"), "zestora\n");
  EXPECT_EQ(field("Section"), "games\n");
  EXPECT_EQ(field("Architecture"), RunShell("dpkg --print-architecture").output);
  std::string depends = field("Depends");
  for (const char* package : {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-ttf-2.0-0", "libsdl2-mixer-2.0-0",
                              "libfontconfig1", "libpng16-16", "libc6", "fonts-comfortaa", "fonts-dejavu-core",
                              "xdg-utils", "xdg-user-dirs", "libnotify-bin"})
    EXPECT_NE(depends.find(package), std::string::npos) << package << " missing from: " << depends;

  std::string files = RunShell("dpkg-deb -c " + Quoted(deb.string())).output;
  // The newline added to each path pins the end of the listing line, so zestora_tests cannot pass
  // for zestora.
  for (const char* file : {"./usr/bin/zestora", "./usr/share/zestora/UI/app_icon.svg",
                           "./usr/share/applications/org.zestora.Zestora.desktop",
                           "./usr/share/metainfo/org.zestora.Zestora.metainfo.xml",
                           "./usr/share/icons/hicolor/256x256/apps/org.zestora.Zestora.png",
                           "./usr/share/icons/hicolor/scalable/apps/org.zestora.Zestora.svg",
                           "./usr/share/man/man6/zestora.6", "./usr/share/doc/zestora/zestora.conf.example"})
    EXPECT_NE(files.find(std::string(file) + "\n"), std::string::npos) << file;
  // These match anywhere in the listing, so part of a path is enough to fail.
  for (const char* stray : {"zestora_tests", "zestora_bench", "zestora_icon_png", "gtest", "benchmark", "/include/"})
    EXPECT_EQ(files.find(stray), std::string::npos) << stray;

  Shell unpack = RunShell("dpkg-deb -x " + Quoted(deb.string()) + " " + Quoted((folder.path / "root").string()));
  ASSERT_EQ(unpack.exitCode, 0) << unpack.output;
  folder.program = (folder.path / "root/usr/bin/zestora").string();
  ZestoraRun run = folder.Run("--headless --script -", "frames 5\ntap Agree\nwait 1.5\nexpect-top MainMenu\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Checked besides the exit code, because a run could report something not found and still exit
  // with 0.
  EXPECT_EQ(run.err.find("not found"), std::string::npos) << run.err;
}
