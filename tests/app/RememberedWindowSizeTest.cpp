/*
 * Checks how a window size travels between the preference file and the options the game starts
 * with. Each test writes or saves a real file in a scratch folder, opens a store on it and passes
 * parsed options through Apply, which fills in the remembered size unless one was given. The last
 * test goes the other way: Keep puts a size in the store, Save writes it out, and a second store
 * reads it back. The log is shared state, so it is cleared before warnings are counted.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/RememberedWindowSize.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {
class RememberedWindowSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running side by side out of each other's files.
    dir = fs::temp_directory_path() / ("zestora-window-size-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "prefs.json").string();
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a store
  // opens the file.
  void WriteFile(const std::string& text) { std::ofstream(file) << text; }
  fs::path dir;
  std::string file;
};

// What the window opens at for what the file holds and the flags say; a bad value costs one
// warning and changes nothing else.
TEST_F(RememberedWindowSizeTest, TheRememberedSizeIsTheWishUnlessASizeIsGiven) {
  struct Case {
    const char* file;
    std::vector<std::string> flags;
    int width, height, warnings;
  };
  const Case cases[] = {
      {R"({})", {}, 1280, 720, 0},
      {R"({"WindowSize": "1000x600"})", {}, 1000, 600, 0},
      {R"({"WindowSize": "1000x600"})", {"--size", "900x500"}, 900, 500, 0},
      {R"({"WindowSize": "1000x600"})", {"--headless", "--script", "-"}, 1280, 720, 0},
      {R"({"WindowSize": "5000x5000"})", {}, 5000, 5000, 0},  // a wish: the window fits it to the monitor
      {R"({"WindowSize": "1000x"})", {}, 1280, 720, 1},
      {R"({"WindowSize": "99999x600"})", {}, 1280, 720, 1},
      {R"({"WindowSize": ""})", {}, 1280, 720, 1},
      {R"({"WindowSize": 1000})", {}, 1280, 720, 1},
      {R"({"WindowSize": "1000x600", "CONSENT": 1)", {}, 1280, 720, 1},  // a corrupt file: set aside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteFile(c.file);
    // Must come before the store is opened, so that a warning about the file itself counts for
    // this case and those of the case before do not.
    Log::Clear();
    PreferenceStore prefs(file);
    const CommandLine command = CommandLine::Parse(c.flags);
    ASSERT_EQ(command.action, CommandLine::Action::Run);
    const AppOptions options = RememberedWindowSize::Apply(command.options, prefs);
    EXPECT_EQ(options.width, c.width);
    EXPECT_EQ(options.height, c.height);
    int warnings = 0;
    // Each comparison adds 0 or 1, so errors count as well as warnings.
    for (const LogLine& line : Log::Lines()) warnings += line.level != LogLevel::Info;
    EXPECT_EQ(warnings, c.warnings);
  }
}

// A size given in the settings file wins like the flag.
TEST_F(RememberedWindowSizeTest, ASettingsFileSizeWinsOverTheRememberedOne) {
  WriteFile(R"({"WindowSize": "1000x600"})");
  PreferenceStore prefs(file);
  AppOptions fromSettings;
  ASSERT_FALSE(SetValuedOption(fromSettings, "size", "1024x640"));
  // No flags are passed, so 1024x640 can only come from the options Parse starts with.
  const AppOptions options = RememberedWindowSize::Apply(CommandLine::Parse({}, fromSettings).options, prefs);
  EXPECT_EQ(options.width, 1024);
  EXPECT_EQ(options.height, 640);
}

// Only a window the family resized is remembered, and never a fullscreen one.
TEST_F(RememberedWindowSizeTest, AResizedWindowIsKeptAFullscreenOneIsNot) {
  {
    PreferenceStore prefs(file);
    EXPECT_FALSE(RememberedWindowSize::Keep(prefs, 1280, 720, false, 1280, 720));
    // 1920x1080 differs from 1280x720, so only the fullscreen argument can make this one refused.
    EXPECT_FALSE(RememberedWindowSize::Keep(prefs, 1920, 1080, true, 1280, 720));
    EXPECT_FALSE(prefs.HasKey(RememberedWindowSize::kKey));
    EXPECT_TRUE(RememberedWindowSize::Keep(prefs, 1000, 640, false, 1280, 720));
    ASSERT_TRUE(prefs.Save());
  }
  // A new store on the same file shows that the size was really saved, not just held in memory.
  PreferenceStore again(file);
  EXPECT_EQ(again.GetString(RememberedWindowSize::kKey), "1000x640");
  const AppOptions options = RememberedWindowSize::Apply({}, again);
  EXPECT_EQ(options.width, 1000);
  EXPECT_EQ(options.height, 640);
  // 1000x640 still differs from 1280x720, but it equals the stored value, so there is nothing new
  // to keep.
  EXPECT_FALSE(RememberedWindowSize::Keep(again, 1000, 640, false, 1280, 720)) << "already kept";
}
}  // namespace
