#include <gtest/gtest.h>

#include "../packaging/PackagingSupport.h"
#include "RunZestora.h"

namespace {
constexpr const char* kNoScreen = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy";
}

// With no screen to open, the game says so in one line and exits 2 instead of playing
// unseen; --headless still runs, and a driver the user names is the user's choice.
TEST(NoDisplay, OneLineAndExitCodeTwo) {
  ZestoraFolder folder;
  folder.environment = kNoScreen;
  ZestoraRun run = folder.Run("--nosound");
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_EQ(run.err.rfind("zestora: no display found: ", 0), 0u) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;

  EXPECT_EQ(folder.Run("--headless --script -", "frames 1\n").exitCode, 0);
  folder.environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
  EXPECT_EQ(folder.Run("--script -", "frames 1\n").exitCode, 0);
}

// `make play` builds only the game, then stops with the same line.
TEST(NoDisplay, MakePlayBuildsOnlyTheGameAndSaysSo) {
#ifdef ZESTORA_SANITIZED
  GTEST_SKIP() << "make play uses the normal build";
#endif
  Shell play = RunShell(std::string(kNoScreen) + " make -C " + Quoted(ZESTORA_SOURCE_DIR) + " play JOBS=2");
  EXPECT_NE(play.exitCode, 0);
  EXPECT_NE(play.output.find("zestora: no display found: "), std::string::npos) << play.output;
  EXPECT_NE(play.output.find("play] Error 2"), std::string::npos) << "the game's own exit code: " << play.output;
  for (const char* other : {"zestora_tests", "zestora_bench", "zestora_icon_png"})
    EXPECT_EQ(play.output.find(other), std::string::npos) << other << " was built: " << play.output;
}
