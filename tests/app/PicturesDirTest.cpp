#include <gtest/gtest.h>

#include <filesystem>

#include "RunZestora.h"

namespace fs = std::filesystem;

namespace {
// To the eating screen by the shortest way, then one photo.
constexpr const char* kPhoto = R"(frames 5
tap Agree
wait 1.5
tap Play
wait 1
tap PattyGrid/Patty1
wait 0.5
tap Bun
wait 1
tap BunGrid/0.0
wait 1.5
tap BurgurMakingPanel/Next
wait 0.5
tap AddOnPanel/Next
wait 3.5
tap HouseInterstitial/Close
wait 0.5
tap NotNow
wait 0.5
expect-top BurgurEatingPanel
tap CameraButton
wait 1
)";

size_t PngsIn(const fs::path& folder) {
  size_t count = 0;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) count += entry.path().extension() == ".png";
  return count;
}
}  // namespace

// The camera's photo goes to the album in the folder the grown-ups' settings file names, not
// to the usual pictures folder.
TEST(PicturesDir, PhotosGoWhereTheGrownUpSaid) {
  ZestoraFolder folder;
  folder.Write("photo.txt", kPhoto);
  fs::create_directories(folder.path / "config" / "zestora");
  folder.Write("config/zestora/zestora.conf", "pictures-dir = " + (folder.path / "chosen").string() + "\n");
  ZestoraRun run = folder.Run("--headless --nosound --data-dir data --script photo.txt");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(PngsIn(folder.path / "chosen" / "Zestora"), 1u) << run.err;
  EXPECT_EQ(PngsIn(folder.path / "data"), 0u) << "nothing in the usual pictures folder";
}
