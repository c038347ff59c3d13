#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include "RunZestora.h"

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
  };
  ZestoraFolder folder;
  for (const Case& c : cases) {
    folder.Write("bad.txt", c.script);
    ZestoraRun run = folder.Run("--headless --gallery --script bad.txt");
    EXPECT_EQ(run.exitCode, 1) << c.script;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << "\nsaid: " << run.err;
  }
  ZestoraRun missing = folder.Run("--headless --script absent.txt");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("absent.txt"), std::string::npos);
}

// A drag moves the gallery's scroll view; the game's own scene runs under the driver too,
// and when the game quits (back on its first screen) the script ends there without failing.
TEST(Automation, DragScrollsAndTheGameSceneRuns) {
  ZestoraFolder folder;
  // The grids lay out on their first frame, before which every tile sits at its row's origin.
  ZestoraRun drag = folder.Run("--headless --gallery --script -", "frames 1\ndrag 330 -190 130 -190 8\ndump\n");
  ASSERT_EQ(drag.exitCode, 0) << drag.err;
  auto tile = Find(nlohmann::json::parse(drag.out), "Gallery/ScrollFrame/ScrollView/Row/Tile1");
  ASSERT_FALSE(tile.is_null());
  EXPECT_NEAR(tile["world"]["x"].get<float>(), 330 - 150 - 60 - 200, 1.0f);

  ZestoraRun game = folder.Run("--headless --data-dir data --script -", "frames 30\ndump\nkey back\ndump\n");
  EXPECT_EQ(game.exitCode, 0) << game.err;
  auto dump = nlohmann::json::parse(game.out);  // one dump: the second line after the quit never ran
  std::string top = dump["top"].get<std::string>();
  EXPECT_FALSE(top.empty());
  EXPECT_GT(dump["objects"].size(), 5u);
  ZestoraRun expect = folder.Run("--headless --data-dir data --script -", "frames 30\nexpect-top " + top + "\n");
  EXPECT_EQ(expect.exitCode, 0) << expect.err;
}
