#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "RunZestora.h"
#include "ScriptToEating.h"
#include "app/SettingsFile.h"
#include "app/SettingsLocks.h"
#include "app/StartSettings.h"

namespace {
// The system file, the user's file and the flags, read as a start reads them.
StartSettings Start(const ZestoraFolder &folder, const std::string &system,
                    const std::string &user,
                    const std::vector<std::string> &flags) {
  folder.Write("system.conf", system);
  folder.Write("user.conf", user);
  return StartSettings::Read({(folder.path / "system.conf").string(),
                              (folder.path / "user.conf").string()},
                             flags);
}

bool Shown(const std::string &dump, const std::string &name) {
  auto doc = nlohmann::json::parse(dump);
  for (const auto &object : doc["objects"])
    if (object["name"] == name)
      return true;
  return false;
}
} // namespace

// A key the system file locks keeps the system file's value whatever the user's
// file and the flags say, with one line naming it; keys left unlocked still
// follow the usual order.
TEST(KioskSettings, ALockedKeyBeatsTheUsersFileAndTheFlags) {
  ZestoraFolder folder;
  StartSettings s = Start(
      folder,
      "fullscreen = on\nlinks = off\nshare = off\ninvitations = off\nphotos = "
      "off\n"
      "pointer = hidden\ngrab = on\nsize = 800x600\n"
      "lock = fullscreen links share invitations\nlock = photos pointer grab\n",
      "fullscreen = off\nlinks = on\nshare = on\ninvitations = on\nphotos = "
      "on\npointer = shown\n"
      "grab = off\nsize = 1024x768\n",
      {"--windowed", "--size=1100x700"});
  ASSERT_EQ(s.command.action, CommandLine::Action::Run) << s.command.error;
  EXPECT_TRUE(s.warnings.empty()) << s.warnings.front();
  const AppOptions &o = s.command.options;
  EXPECT_TRUE(o.fullscreen);
  EXPECT_FALSE(o.links);
  EXPECT_FALSE(o.share);
  EXPECT_FALSE(o.invitations);
  EXPECT_FALSE(o.photos);
  EXPECT_TRUE(o.hidePointer);
  EXPECT_TRUE(o.grab);
  EXPECT_EQ(o.width, 1100); // not locked: the flag wins
  ASSERT_EQ(s.notes.size(), 7u);
  EXPECT_NE(s.notes[0].find("fullscreen is locked by " +
                            (folder.path / "system.conf").string() + " (on)"),
            std::string::npos)
      << s.notes[0];

  // Locked on: the flags and the user's file cannot switch them off either, nor
  // go fullscreen.
  StartSettings on = Start(
      folder, "links = on\nfullscreen = off\nlock = links fullscreen size\n",
      "links = off\n",
      {"--no-links", "--fullscreen", "--display=2", "--size", "900x700"});
  ASSERT_EQ(on.command.action, CommandLine::Action::Run) << on.command.error;
  EXPECT_TRUE(on.command.options.links);
  EXPECT_FALSE(on.command.options.fullscreen);
  EXPECT_EQ(on.command.options.width, 1280);
  EXPECT_EQ(on.command.options.display,
            2); // not locked: a window on that monitor
  EXPECT_EQ(on.notes.size(), 3u);

  // A locked lang stays the system file's over the user's file and --lang, and
  // a code no translation has is still blamed on the system file's line.
  StartSettings lang = Start(folder, "lang = de\nlock = lang\n", "lang = ar\n",
                             {"--lang", "tr"});
  ASSERT_EQ(lang.command.action, CommandLine::Action::Run) << lang.command.error;
  EXPECT_EQ(lang.command.options.lang, "");
  EXPECT_EQ(lang.command.options.settingsLang, "de");
  EXPECT_EQ(lang.command.options.settingsLangSource,
            (folder.path / "system.conf").string() + ":1");
  ASSERT_EQ(lang.notes.size(), 1u);
  EXPECT_NE(lang.notes[0].find("lang is locked by"), std::string::npos);

  // Nothing tried to change the locked keys: no note.
  StartSettings quiet = Start(folder, "share = off\nlock = share\n", "", {});
  EXPECT_TRUE(quiet.notes.empty());
  EXPECT_FALSE(quiet.command.options.share);
}

// Without a lock the kiosk flags switch off what they name, and the user's file
// may not lock.
TEST(KioskSettings, FlagsAndBadLockLines) {
  ZestoraFolder folder;
  StartSettings flags = Start(folder, "", "",
                              {"--no-links", "--no-share", "--no-invitations",
                               "--no-photos", "--hide-pointer", "--grab"});
  ASSERT_EQ(flags.command.action, CommandLine::Action::Run)
      << flags.command.error;
  const AppOptions &o = flags.command.options;
  EXPECT_FALSE(o.links || o.share || o.invitations || o.photos);
  EXPECT_TRUE(o.hidePointer && o.grab);

  StartSettings user =
      Start(folder, "", "share = off\nlock = share\n", {"--windowed"});
  ASSERT_EQ(user.warnings.size(), 1u);
  EXPECT_NE(user.warnings[0].find("user.conf: lock is read only from"),
            std::string::npos)
      << user.warnings[0];
  EXPECT_TRUE(user.command.options.locked.empty());

  struct Case {
    const char *line;
    const char *why;
  } cases[] = {
      {"lock = fullscreen colour",
       "lock names \"colour\", which is no settings key"},
      {"lock =", "lock needs the keys to lock"},
      {"lock = lock", "lock names \"lock\""},
      {"pointer = off", "pointer must be hidden or shown"},
      {"grab = maybe", "grab must be on or off"},
      {"photos = later", "photos must be on or off"},
  };
  for (const Case &c : cases) {
    StartSettings bad =
        Start(folder, std::string("fullscreen = on\n") + c.line + "\n",
              "fullscreen = off\n", {});
    ASSERT_EQ(bad.warnings.size(), 1u) << c.line;
    EXPECT_NE(bad.warnings[0].find("system.conf:2: "), std::string::npos)
        << bad.warnings[0];
    EXPECT_NE(bad.warnings[0].find(c.why), std::string::npos)
        << bad.warnings[0];
    EXPECT_FALSE(bad.command.options.fullscreen)
        << c.line << ": a skipped lock line locks nothing";
  }
}

// With photos off the game offers no camera button and no album, and the rest
// plays on.
TEST(KioskSettings, PhotosOffLeavesOutTheCameraAndTheAlbum) {
  for (const char *how : {"flag", "file"}) {
    ZestoraFolder folder;
    std::string args = "--headless --script -";
    if (std::string(how) == "flag") {
      args = "--no-photos " + args;
    } else {
      std::filesystem::create_directories(folder.path / "config/zestora");
      folder.Write("config/zestora/zestora.conf", "photos = off\n");
    }
    ZestoraRun menu = folder.Run(args, "frames 5\ntap Agree\nwait 1.5\ndump\n");
    ASSERT_EQ(menu.exitCode, 0) << menu.err;
    EXPECT_FALSE(Shown(menu.out, "Album")) << how;
    EXPECT_TRUE(Shown(menu.out, "Play")) << how;
    std::filesystem::remove_all(folder.path /
                                "data"); // the consent question again
    ZestoraRun eating =
        folder.Run(args, std::string(kScriptToEating) +
                             "tap ShareButton\nwait 0.5\ndump\n");
    ASSERT_EQ(eating.exitCode, 0) << eating.err;
    EXPECT_FALSE(Shown(eating.out, "CameraButton")) << how;
    EXPECT_TRUE(Shown(eating.out, "ShareButton"))
        << how << ": the other buttons come back after a share";
    EXPECT_EQ(eating.err.find("[warning]"), std::string::npos) << eating.err;
  }
  ZestoraFolder normal;
  ZestoraRun eating = normal.Run("--headless --script -",
                                 std::string(kScriptToEating) + "dump\n");
  ASSERT_EQ(eating.exitCode, 0) << eating.err;
  EXPECT_TRUE(Shown(eating.out, "CameraButton"));
}

// The shipped example (also the commented /etc file of the package) changes
// nothing as it stands; with every line uncommented it reads without a warning;
// it and the man page explain every key.
TEST(KioskSettings, TheExampleAndTheManPageNameEveryKey) {
  ZestoraFolder folder;
  std::filesystem::copy_file(std::string(ZESTORA_SOURCE_DIR) +
                                 "/packaging/zestora.conf.example",
                             folder.path / "example");
  std::filesystem::copy_file(std::string(ZESTORA_SOURCE_DIR) +
                                 "/packaging/zestora.6",
                             folder.path / "page");
  std::string text = folder.Read("example");
  AppOptions asShipped;
  EXPECT_TRUE(SettingsFile::Apply((folder.path / "example").string(), asShipped)
                  .empty());
  EXPECT_EQ(asShipped.width, AppOptions().width);
  EXPECT_TRUE(asShipped.links && asShipped.locked.empty());
  folder.Write("uncommented",
               std::regex_replace(text, std::regex("\n#([a-z-]+ = )"), "\n$1"));
  AppOptions uncommented;
  auto warnings =
      SettingsFile::Apply((folder.path / "uncommented").string(), uncommented);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(uncommented.locked.size(), 7u);

  // Every key the example names can be locked, so a new key is not left out of the locks.
  std::string rest = text;
  size_t named = 0;
  for (std::smatch m; std::regex_search(rest, m, std::regex("\n#([a-z-]+) = ")); ++named) {
    AppOptions probe;
    if (m[1] != "lock") EXPECT_EQ(SettingsLocks::Add(m[1], probe), std::nullopt) << m[1];
    rest = m.suffix();
  }
  EXPECT_EQ(named, SettingsLocks::Keys().size() + 1);

  std::string page =
      std::regex_replace(folder.Read("page"), std::regex(R"(\\-)"), "-");
  std::vector<std::string> keys = SettingsLocks::Keys();
  keys.push_back("lock");
  for (const std::string &key : keys) {
    EXPECT_TRUE(std::regex_search(text, std::regex("\n#" + key + " = ")))
        << key << " missing from the example";
    EXPECT_TRUE(
        std::regex_search(page, std::regex("\n\\.TP\n\\.B[IR] " + key + " \"")))
        << key << " missing from the man page";
  }
}
