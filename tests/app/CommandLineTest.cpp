/*
 * Starts the built program in a scratch folder with various flags and judges it from outside, by
 * its exit code, its two output streams and the files it leaves. The runs fall into three groups:
 * command lines that are refused, requests that only print, and a headless game whose JSON dump
 * shows which settings arrived. Each test makes its own folder, deleted when the test ends, so
 * files must be checked before then.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunZestora.h"

// Every bad flag stops before anything opens, with a message naming it and exit code 2.
TEST(CommandLine, BadFlagsExitWithCodeTwoAndSayWhy) {
  struct Case {
    const char* args;
    // Looked for as a substring of standard error, so one text can serve several cases: "is not
    // WIDTHxHEIGHT" fits both "800x" and "10x10".
    const char* message;
  } cases[] = {
      {"--bogus", "unknown flag \"--bogus\""},
      {"--size", "--size needs a value"},
      {"--size 800", "is not WIDTHxHEIGHT"},
      {"--size 800x", "is not WIDTHxHEIGHT"},
      {"--size 10x10", "is not WIDTHxHEIGHT"},
      {"--size 800x600x2", "is not WIDTHxHEIGHT"},
      {"--data-dir", "--data-dir needs a folder"},
      {"--script", "--script needs a file"},
      {"--lang", "--lang needs a language code"},
      {"--headless", "--headless needs --script"},
      {"--fullscreen --windowed", "contradict"},
      {"--nosound extra", "unknown flag \"extra\""},
      {"--size=", "is not WIDTHxHEIGHT"},
      {"--size=800x600x2", "is not WIDTHxHEIGHT"},
      {"--display", "--display needs a monitor number"},
      {"--display 0", "not a monitor number"},
      {"--display=two", "not a monitor number"},
      {"--pictures-dir", "--pictures-dir needs a folder"},
      {"--pictures-dir=", "pictures-dir needs a folder"},
      {"--fullscreen=yes", "--fullscreen takes no value"},
      {"--data-dir=", "data-dir needs a folder"},
  };
  ZestoraFolder folder;
  for (const Case& c : cases) {
    ZestoraRun run = folder.Run(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << " said: " << run.err;
    EXPECT_TRUE(run.out.empty()) << c.args;
  }
}

TEST(CommandLine, HelpAndVersionPrintAndSucceed) {
  ZestoraFolder folder;
  ZestoraRun help = folder.Run("--windowed --help");
  EXPECT_EQ(help.exitCode, 0);
  for (const char* flag : {"--fullscreen", "--windowed", "--size", "--display", "--nosound", "--allow-screensaver",
                           "--data-dir", "--pictures-dir", "--gallery", "--script", "--headless", "--version",
                           "--lang"})
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
  ZestoraRun version = folder.Run("--version");
  EXPECT_EQ(version.exitCode, 0);
  // Searching back from position 0 can match only at the very start, so the result is 0 when the
  // output begins with "zestora " and npos otherwise.
  EXPECT_EQ(version.out.rfind("zestora ", 0), 0u) << version.out;
}

// Good flags take effect: the size reaches the screen, --data-dir receives the preferences
// saved at shutdown, --nosound says so once; the script comes from standard input.
TEST(CommandLine, GoodFlagsTakeEffect) {
  ZestoraFolder folder;
  ZestoraRun run = folder.Run("--headless --nosound --size=1024x768 --data-dir prefs --windowed --script=-", "dump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto dump = nlohmann::json::parse(run.out);
  EXPECT_EQ(dump["screen"]["width"], 1024);
  EXPECT_EQ(dump["screen"]["height"], 768);
  // The virtual width follows the window's shape: 1024 / 768 * 720 = 960.
  EXPECT_NEAR(dump["screen"]["virtualWidth"].get<float>(), 960, 0.01);
  EXPECT_TRUE(std::filesystem::exists(folder.path / "prefs" / "prefs.json"));
  size_t first = run.err.find("--nosound");
  EXPECT_NE(first, std::string::npos) << run.err;
  // Searching from one past the first hit finds a repeat. With no first hit, npos + 1 wraps to 0
  // and this check passes, leaving the failure to the one above.
  EXPECT_EQ(run.err.find("--nosound", first + 1), std::string::npos) << "one line, not one per sound";
}
