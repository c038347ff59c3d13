#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>
#include <nlohmann/json.hpp>

#include "RunZestora.h"

// The grown-ups' settings file reaches the game: with invitations off a start keeps none.
TEST(GrownUpSwitchesRun, InvitationsOffInTheSettingsFileKeepsNoInvitation) {
  // A missing or malformed file parses to a discarded value instead of throwing, and counts as 0;
  // the first run's 1 shows that a normal start does write an entry.
  auto pending = [](const ZestoraFolder& folder) {
    auto doc = nlohmann::json::parse(folder.Read("data/zestora/notifications.json"), nullptr, false);
    return doc.is_object() ? doc["notifications"].size() : size_t{0};
  };
  ZestoraFolder on;
  ASSERT_EQ(on.Run("--headless --script -", "frames 2\n").exitCode, 0);
  EXPECT_EQ(pending(on), 1u);

  ZestoraFolder off;
  std::filesystem::create_directories(off.path / "config" / "zestora");
  off.Write("config/zestora/zestora.conf", "invitations = off\n");
  ZestoraRun run = off.Run("--headless --script -", "frames 2\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(pending(off), 0u) << run.err;
  EXPECT_NE(run.err.find("switched off by the grown-ups' settings"), std::string::npos) << run.err;
}

// Three windowed starts against stand-in session helpers arm three timers, each under its own
// name, and stop none; a fourth start with invitations switched off stops every one of them.
TEST(GrownUpSwitchesRun, EachStartArmsItsOwnTimerAndSwitchingOffStopsThemAll) {
  ZestoraFolder folder;
  std::filesystem::create_directories(folder.path / "bin");
  std::filesystem::create_directories(folder.path / "timers");
  const std::string timers = (folder.path / "timers").string();
  // systemd-run keeps a file per armed unit; systemctl stop removes the units its pattern names.
  folder.Write("bin/systemd-run",
               "#!/bin/sh\necho \"$*\" >> \"" + timers + "/../systemd-run.calls\"\n"
               "for a; do case \"$a\" in --unit=*) touch \"" + timers + "/${a#--unit=}.timer\";; esac; done\n");
  folder.Write("bin/systemctl",
               "#!/bin/sh\necho \"$*\" >> \"" + timers + "/../systemctl.calls\"\n"
               "[ \"$2\" = stop ] || exit 0\ncd \"" + timers + "\" || exit 1\n"
               "for f in *; do case \"$f\" in $3) rm -f \"$f\";; esac; done\n");
  folder.Write("bin/notify-send", "#!/bin/sh\nexit 0\n");
  for (const char* helper : {"systemd-run", "systemctl", "notify-send"})
    std::filesystem::permissions(folder.path / "bin" / helper, std::filesystem::perms::owner_all);
  folder.environment += " PATH=\"$PWD/bin:/usr/bin:/bin\"";
  auto armed = [&] {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path / "timers")) ++count;
    return count;
  };
  for (int start = 1; start <= 3; ++start) {
    ZestoraRun run = folder.Run("--size 640x360 --script -", "frames 3\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(armed(), size_t(start)) << run.err;
  }
  EXPECT_EQ(folder.Read("systemctl.calls"), "") << "a start stopped an earlier invitation";

  std::filesystem::create_directories(folder.path / "config" / "zestora");
  folder.Write("config/zestora/zestora.conf", "invitations = off\n");
  ZestoraRun off = folder.Run("--size 640x360 --script -", "frames 3\n");
  ASSERT_EQ(off.exitCode, 0) << off.err;
  EXPECT_EQ(armed(), 0u) << off.err;
  EXPECT_EQ(folder.Read("systemctl.calls"), "--user stop zestora-invitation*.timer\n");
  EXPECT_NE(off.err.find("Notifications are switched off by the grown-ups' settings"), std::string::npos) << off.err;
}

// A way out the grown-ups switched off leaves no control that does nothing: with sharing off
// the eating screen has no Share button and no picture is ever written; with links off the
// menu has no feedback button and no rate popup asks to rate.
TEST(GrownUpSwitchesRun, SwitchedOffWaysOutLeaveNoDeadControl) {
  const std::string toEating =
      "frames 5\ntap Agree\nwait 1.5\ndump\ntap Play\nwait 1\ntap PattyGrid/Patty1\nwait 0.5\ntap Bun\nwait 1\n"
      "tap BunGrid/0.0\nwait 1.5\ntap BurgurMakingPanel/Next\nwait 0.5\ntap AddOnPanel/Next\nwait 3.5\n";
  auto has = [](const nlohmann::json& dump, const std::string& name) {
    for (const auto& o : dump["objects"])
      if (o["name"] == name) return true;
    return false;
  };
  ZestoraFolder folder;
  std::filesystem::create_directories(folder.path / "config" / "zestora");
  folder.Write("config/zestora/zestora.conf", "share = off\nlinks = off\n");
  ZestoraRun run = folder.Run("--headless --script -", toEating + "expect-top BurgurEatingPanel\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<nlohmann::json> dumps;
  std::istringstream out(run.out);
  for (std::string line, text; std::getline(out, line);) {
    text += line + "\n";
    if (line == "}") dumps.push_back(nlohmann::json::parse(std::exchange(text, ""), nullptr, false));
  }
  ASSERT_EQ(dumps.size(), 2u) << run.out;
  EXPECT_TRUE(has(dumps[0], "Play"));
  EXPECT_FALSE(has(dumps[0], "Feedback")) << "links are off";
  EXPECT_FALSE(has(dumps[1], "ShareButton")) << "sharing is off";
  EXPECT_TRUE(has(dumps[1], "HomeButton"));
  EXPECT_FALSE(std::filesystem::exists(folder.path / "data" / "zestora" / "Zestora.png"));
}
