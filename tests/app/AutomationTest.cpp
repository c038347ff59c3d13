#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include "RunZestora.h"
#include "ScriptToEating.h"
#include "app/AutomationScript.h"

namespace {
// The dumped object at `path`, or null.
nlohmann::json Find(const nlohmann::json& dump, const std::string& path) {
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return o;
  return nullptr;
}
}  // namespace

// A tap reaches the gallery's button through the real input system, wait runs game time
// exactly, and the screenshot is a real PNG of the drawn screen.
TEST(Automation, TapWaitAndScreenshotOnTheGallery) {
  ZestoraFolder folder;
  folder.Write("look.txt",
               "# the button counts its taps on a label\n"
               "\n"
               "tap Gallery/Button\n"
               "tap Button\n"
               "wait 1.5\n"
               "screenshot shot.png\n"
               "dump\n");
  ZestoraRun run = folder.Run("--headless --gallery --script look.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  auto dump = nlohmann::json::parse(run.out);
  EXPECT_EQ(Find(dump, "Gallery/TapCount")["text"], "Taps: 2");
  // Two taps of two frames each, 90 frames of waiting, one for the screenshot and one for dump.
  EXPECT_NEAR(dump["time"].get<double>(), (2 * 2 + 90 + 2) / 60.0, 1e-6);
  auto button = Find(dump, "Gallery/Button");
  ASSERT_FALSE(button.is_null());
  EXPECT_FLOAT_EQ(button["screen"]["x"].get<float>(), 640 + 450 - 70);
  EXPECT_FLOAT_EQ(button["screen"]["y"].get<float>(), 360 + 150 - 70);

  SDL_Surface* shot = IMG_Load((folder.path / "shot.png").c_str());
  ASSERT_TRUE(shot) << IMG_GetError();
  EXPECT_EQ(shot->w, 1280);
  EXPECT_EQ(shot->h, 720);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
  auto pixel = [&](int x, int yFromTop) {
    const uint8_t* p = static_cast<const uint8_t*>(rgb->pixels) + yFromTop * rgb->pitch + x * 3;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The backdrop's cream in a corner; the blue of the home button left of its house.
  EXPECT_EQ(pixel(5, 700), (std::array<int, 3>{255, 245, 219}));
  auto blue = pixel(640 + 400, 360 - 150);
  EXPECT_GT(blue[2], 200);
  EXPECT_LT(blue[0], 120);
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(shot);
}

// The first failing line stops the script with its number, its text and the reason.
TEST(Automation, FailingLinesReportTheirNumberAndReason) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames 2\n\ntap NoSuchThing\nframes 1\n", "script line 3: tap NoSuchThing failed: no active object"},
      {"# comment\njump 3\n", "script line 2: jump 3 failed: unknown command \"jump\""},
      {"tap-at 1\n", "script line 1: tap-at 1 failed: usage: tap-at X Y"},
      {"wait soon\n", "script line 1: wait soon failed: \"soon\" is not a number"},
      {"frames 1\nscreenshot no/such/folder/x.png\n", "script line 2: screenshot no/such/folder/x.png failed: cannot write"},
      {"frames 1\nexpect-top Nowhere\n", "script line 2: expect-top Nowhere failed:"},
      {"tap Gallery/Title/Nothing\n", "script line 1: tap Gallery/Title/Nothing failed: no active object"},
      {"tap Backdrop/Button\n", "script line 1: tap Backdrop/Button failed: no active object"},
      {"tap Gallery\n", "script line 1: tap Gallery failed: \"Gallery\" has no widget or collider"},
      {"key Enter\n", "script line 1: key Enter failed: no key \"Enter\" (back, Left, Right"},
      {"pad turbo\n", "script line 1: pad turbo failed: no button \"turbo\" (a, b, x, y"},
      {"key\n", "script line 1: key failed: usage: key NAME"},
      {"frames 1\nexpect-focus Title\n", "script line 2: expect-focus Title failed: nothing shows focus"},
  };
  ZestoraFolder folder;
  for (const Case& c : cases) {
    folder.Write("bad.txt", c.script);
    ZestoraRun run = folder.Run("--headless --gallery --script bad.txt");
    EXPECT_EQ(run.exitCode, 1) << c.script;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << "\nsaid: " << run.err;
  }
}

// Numbers past the driver's limits are refused before the first frame, naming the limits,
// instead of wrapping round to no frames at all.
TEST(Automation, NumbersOutOfRangeAreRefusedWithTheirLimits) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"frames 3000000000", "needs a whole number of frames from 1 to 1000000"},
      {"frames 0", "needs a whole number of frames from 1 to 1000000"},
      {"wait 1e30", "needs seconds from 0 to 3600"},
      {"wait -1", "needs seconds from 0 to 3600"},
      {"drag 0 0 10 10 20000", "needs a whole number of frames from 1 to 10000"},
      {"tap-at 1e20 0", "coordinates lie from -100000 to 100000"},
      {"drag 0 0 -3e9 10", "coordinates lie from -100000 to 100000"},
      {"expect-depth 2.5", "needs a whole number of states from 0 to 1000"},
  };
  ZestoraFolder folder;
  for (const Case& c : cases) {
    ZestoraRun run = folder.Run("--headless --gallery --script -", std::string("frames 1\n") + c.line + "\ndump\n");
    EXPECT_EQ(run.exitCode, 1) << c.line;
    EXPECT_NE(run.err.find(std::string("script line 2: ") + c.line + " failed: " + c.message), std::string::npos)
        << c.line << "\nsaid: " << run.err;
    EXPECT_EQ(run.out, "") << "no frame of " << c.line << " may run";
  }
}

// A script that cannot be read is exit code 2 with the reason, never an empty script that passes.
TEST(Automation, UnreadableScriptsExitWithTwoAndTheReason) {
  ZestoraFolder folder;
  std::filesystem::create_directories(folder.path / "folder.txt");
  folder.Write("binary.txt", std::string("frames 1\0\n", 10));
  struct Case {
    const char* script;
    const char* reason;
  } cases[] = {
      {"absent.txt", "absent.txt: no such file"},
      {"folder.txt", "folder.txt: not a regular file"},
      {"/dev/zero", "/dev/zero: not a regular file"},
      {"binary.txt", "binary.txt: it holds a NUL byte"},
  };
  for (const Case& c : cases) {
    ZestoraRun run = folder.Run(std::string("--headless --gallery --script ") + c.script);
    EXPECT_EQ(run.exitCode, 2) << c.script;
    EXPECT_NE(run.err.find(std::string("cannot read the script ") + c.reason), std::string::npos)
        << c.script << "\nsaid: " << run.err;
  }
  ZestoraRun endless = folder.Run("--headless --gallery --script -", std::string(AutomationScript::kMaxScriptBytes + 1, '\n'));
  EXPECT_EQ(endless.exitCode, 2);
  EXPECT_NE(endless.err.find("standard input holds more than"), std::string::npos) << endless.err;
}

// Control bytes and bytes outside ASCII reach the terminal escaped, a NUL included.
TEST(Automation, MessagesEscapeControlBytes) {
  ZestoraFolder folder;
  ZestoraRun run = folder.Run("--headless --gallery --script -", "frames 1\ntap A\x1b[2Jb\xff\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("script line 2: tap A\\x1b[2Jb\\xff failed: no active object \"A\\x1b[2Jb\\xff\""),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
  EXPECT_EQ(EscapeControlBytes(std::string("a\0b\n", 4)), "a\\x00b\\x0a");
}

// A stop signal in the middle of a script is a failure: the rest never ran.
TEST(Automation, ASignalDuringTheScriptFails) {
  ZestoraFolder folder;
  folder.Write("long.txt", "frames 1000000\ndump\n");
  std::string command = "cd '" + folder.path.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec '" +
                        ZESTORA_BINARY + "' --headless --gallery --script long.txt 2> stderr.txt";
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Wait until the game runs its frames (its log says so), then ask it to stop.
  for (int i = 0; i < 200 && folder.Read("stderr.txt").find("starting") == std::string::npos; ++i) usleep(20000);
  usleep(200000);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
  EXPECT_NE(folder.Read("stderr.txt").find("script line 1: frames 1000000 failed: stopped by signal"), std::string::npos)
      << folder.Read("stderr.txt");
}

// A drag moves the gallery's scroll view; the game's own scene runs under the driver too,
// and when the game quits (back on its first screen) the script ends there without failing.
TEST(Automation, DragScrollsAndTheGameSceneRuns) {
  ZestoraFolder folder;
  // The grids lay out on their first frame, before which every tile sits at its row's origin.
  ZestoraRun drag = folder.Run("--headless --gallery --script -", "frames 1\ndrag 330 -190 130 -190 8\nwait 1.5\ndump\n");
  ASSERT_EQ(drag.exitCode, 0) << drag.err;
  auto tile = Find(nlohmann::json::parse(drag.out), "Gallery/ScrollFrame/ScrollView/Row/Tile1");
  ASSERT_FALSE(tile.is_null());
  // Tile1 starts at 330 - 150 - 60; the drag turns one page: three 130-unit cells of the
  // 420-unit window, the fourth cell's edge landing on the window's edge (5 units inside).
  EXPECT_NEAR(tile["world"]["x"].get<float>(), 330 - 150 - 60 - 3 * 130 + 5, 1.0f);

  ZestoraRun game = folder.Run("--headless --data-dir data --script -", "frames 30\ndump\nkey back\ndump\n");
  EXPECT_EQ(game.exitCode, 0) << game.err;
  auto dump = nlohmann::json::parse(game.out);  // one dump: the second line after the quit never ran
  std::string top = dump["top"].get<std::string>();
  EXPECT_FALSE(top.empty());
  EXPECT_GT(dump["objects"].size(), 5u);
  ZestoraRun expect = folder.Run("--headless --data-dir data --script -", "frames 30\nexpect-top " + top + "\n");
  EXPECT_EQ(expect.exitCode, 0) << expect.err;
}

// The first key shows the focus on the consent card's Agree and dump marks it; on the eating
// screen the burger is focused and dump gives where its aim mark stands.
TEST(Automation, DumpMarksTheFocusedObjectAndTheAimMark) {
  ZestoraFolder folder;
  std::filesystem::create_directories(folder.path / "data");
  auto focusedNames = [](const nlohmann::json& dump) {
    std::vector<std::string> names;
    for (const auto& o : dump["objects"])
      if (o.value("focused", false)) names.push_back(o["name"]);
    return names;
  };
  ZestoraRun consent = folder.Run("--headless --data-dir data --script -", "frames 5\nkey Return\ndump\n");
  ASSERT_EQ(consent.exitCode, 0) << consent.err;
  auto first = nlohmann::json::parse(consent.out);
  EXPECT_EQ(focusedNames(first), std::vector<std::string>{"Agree"});
  EXPECT_TRUE(first["aim"].is_null()) << "no picture played by position is focused";

  std::filesystem::remove_all(folder.path / "data");
  std::filesystem::create_directories(folder.path / "data");
  ZestoraRun eating =
      folder.Run("--headless --data-dir data --script -", std::string(kScriptToEating) + "key Right\nkey Right\ndump\n");
  ASSERT_EQ(eating.exitCode, 0) << eating.err;
  auto last = nlohmann::json::parse(eating.out);
  EXPECT_EQ(focusedNames(last), std::vector<std::string>{"PaintSurface"});
  ASSERT_TRUE(last["aim"].is_object()) << last["aim"];
  EXPECT_GT(last["aim"]["x"].get<float>(), 0) << "one step right of the burger's middle";
}
