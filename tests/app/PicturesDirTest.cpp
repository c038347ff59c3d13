#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunZestora.h"
#include "ScriptToEating.h"

namespace fs = std::filesystem;

namespace {
// To the eating screen by the shortest way, then one photo.
const std::string kPhoto = std::string(kScriptToEating) + "tap CameraButton\nwait 1\n";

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
