#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/CacheFolder.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Headless drivers unless the caller chose others; programs the tests start inherit them.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Log::SetEcho(false);  // tests read the log through its sink
  // Tests never touch the player's own data folder.
  std::string folder = (std::filesystem::temp_directory_path() / "zestora-tests-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  DataFolder::SetOverride(folder);
  CacheFolder::SetOverride(folder + "/cache");
  PreferenceStore::Reload();
  int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return result;
}
