#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../app/RunZestora.h"
#include "../../app/ScriptToEating.h"
#include "../../platform/sdl/HeadlessPlatform.h"
#include "album/AlbumPhotos.h"
#include "platform/engine/Resources.h"

namespace {
// A game to the eating screen, three photos with the camera button and a bite before each of
// the last two, then the album: the grid, the newest photo whole, the oldest, back to the grid
// and back to the menu.
const std::string kScript = std::string(kScriptToEating) + R"(tap CameraButton
wait 1
tap-at 0 10
wait 0.3
tap CameraButton
wait 1
tap-at -60 -40
wait 0.3
tap CameraButton
wait 1
tap HomeButton
wait 0.5
expect-top MainMenu
tap Album
wait 2
expect-top PhotoAlbum
expect-depth 3
screenshot grid.png
tap Photo0
wait 2
screenshot newest.png
tap PhotoNext
wait 0.5
tap PhotoNext
wait 2
screenshot oldest.png
key back
expect-top PhotoAlbum
key back
wait 0.5
expect-top MainMenu
)";

// Where photo pixel (px, py) (top-left origin) lands in a 1280×720 frame: the whole-photo
// view fits a 16:9 photo into 760 × 427.5 units centred 20 units below the middle.
Color32 Shown(const Texture& frame, int px, int py) {
  float x = (px / 1280.0f - 0.5f) * 760, y = -20 + (0.5f - py / 720.0f) * 427.5f;
  return frame.GetPixel(int(640 + x), int(360 + y));
}

int Far(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60; }

// Sample points around the burger where the photos differ, counted where the frame does
// not look like `photo`.
int Mismatches(const Texture& frame, const Texture& photo) {
  int n = 0;
  for (int py = 200; py < 560; py += 6)
    for (int px = 440; px < 840; px += 6) n += Far(Shown(frame, px, py), photo.GetPixel(px, 719 - py));
  return n;
}
}  // namespace

TEST(AlbumRun, CameraPhotosShowNewestFirstAndWholeInTheAlbum) {
  HeadlessPlatform decoder;
  ASSERT_TRUE(decoder.ok);
  ZestoraFolder folder;
  folder.Write("play.txt", kScript);
  std::filesystem::create_directories(folder.path / "data");
  folder.environment += " XDG_CACHE_HOME='" + (folder.path / "cache").string() + "'";
  ZestoraRun run = folder.Run("--headless --data-dir data --script play.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::vector<AlbumPhoto> photos = ListAlbum((folder.path / "data" / "Pictures" / "Zestora").string());
  ASSERT_EQ(photos.size(), 3u) << run.err;
  EXPECT_NE(run.err.find("Album: 3 photos"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder.path / "cache" / "zestora" / "thumbnails"));
  auto newest = ImageCodec::Current()->Decode(photos.front().path);
  auto oldest = ImageCodec::Current()->Decode(photos.back().path);
  auto shownNewest = ImageCodec::Current()->Decode((folder.path / "newest.png").string());
  auto shownOldest = ImageCodec::Current()->Decode((folder.path / "oldest.png").string());
  ASSERT_TRUE(newest && oldest && shownNewest && shownOldest);

  // The two photos differ where the burger was bitten; each view matches its own photo there.
  int differ = 0;
  for (int py = 200; py < 560; py += 6)
    for (int px = 440; px < 840; px += 6) differ += Far(newest->GetPixel(px, py), oldest->GetPixel(px, py));
  ASSERT_GT(differ, 100);
  int newestOnNewest = Mismatches(*shownNewest, *newest), newestOnOldest = Mismatches(*shownNewest, *oldest);
  int oldestOnOldest = Mismatches(*shownOldest, *oldest), oldestOnNewest = Mismatches(*shownOldest, *newest);
  EXPECT_LT(newestOnNewest, newestOnOldest);
  EXPECT_LT(oldestOnOldest, oldestOnNewest);
}
