/*
 * Compares two fresh starts of the built program, one without a settings file and one with
 * invitations off, by counting the invitations each leaves on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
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
