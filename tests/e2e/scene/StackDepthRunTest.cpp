// The built game, headless: the navigation stack's depth through one run, screen by screen,
// including what the back key does at each depth.
#include <gtest/gtest.h>

#include "app/RunZestora.h"

namespace {
TEST(StackDepthRun, DepthFollowsTheScreensAndTheBackKey) {
  ZestoraFolder folder;
  folder.Write("depth.txt",
               "frames 40\n"
               "expect-top GDPRConsentPopup\n"
               "expect-depth 1\n"
               "tap Agree\n"
               "wait 1.5\n"
               "expect-top MainMenu\n"
               "expect-depth 2\n"
               "tap Privacy\n"
               "expect-depth 3\n"
               "tap Ok\n"
               "expect-depth 2\n"
               "tap Play\n"
               "wait 1\n"
               "expect-top BurgurMakingPanel\n"
               "expect-depth 3\n"
               "tap Bun\n"
               "wait 1\n"
               "tap BunGrid/0.0\n"
               "wait 1.5\n"
               "tap BurgurMakingPanel/Next\n"
               "wait 0.5\n"
               "expect-top AddOnPanel\n"
               "expect-depth 4\n"
               // Four states: back goes to burger making.
               "key back\n"
               "wait 0.5\n"
               "expect-top BurgurMakingPanel\n"
               "expect-depth 3\n"
               "tap Bun\n"
               "wait 1\n"
               "tap BunGrid/0.0\n"
               "wait 1.5\n"
               "tap BurgurMakingPanel/Next\n"
               "wait 0.5\n"
               "tap AddOnPanel/Next\n"
               "wait 3.5\n"
               // The first eating screen of a run asks for a rating over itself.
               "expect-top RateUsPopUp\n"
               "expect-depth 6\n"
               "tap NotNow\n"
               "wait 0.5\n"
               "expect-top BurgurEatingPanel\n"
               "expect-depth 5\n"
               "key back\n"
               "wait 0.5\n"
               "expect-top AddOnPanel\n"
               "expect-depth 4\n"
               "key back\n"
               "wait 0.5\n"
               "expect-depth 3\n"
               "key back\n"
               "wait 0.5\n"
               "expect-top MainMenu\n"
               "expect-depth 2\n"
               // Back to the consent popup, which goes straight on to the menu: consent is stored.
               "key back\n"
               "wait 0.5\n"
               "expect-top MainMenu\n"
               "expect-depth 2\n");
  ZestoraRun run = folder.Run("--headless --data-dir data --script depth.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST(StackDepthRun, AWrongDepthFailsWithItsLine) {
  ZestoraFolder folder;
  folder.Write("wrong.txt", "frames 5\nexpect-depth 3\n");
  ZestoraRun run = folder.Run("--headless --data-dir data --script wrong.txt");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("script line 2: expect-depth 3 failed: the navigation stack holds 1 states, not 3"),
            std::string::npos)
      << run.err;
}
}  // namespace
