#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/CacheFolder.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {
// Every test is a run of its own: it starts with the process as it started, in empty data and
// cache folders, and leaves nothing behind. Its fixture, platform and scene are made after
// the start and gone before the end.
class FreshRunPerTest : public ::testing::EmptyTestEventListener {
 public:
  explicit FreshRunPerTest(std::string root) : root_(std::move(root)) {}

 private:
  void OnTestStart(const ::testing::TestInfo&) override {
    ProcessState::Reset();
    folder_ = root_ + "/run-" + std::to_string(++runs_);
    DataFolder::SetOverride(folder_ + "/data");
    CacheFolder::SetOverride(folder_ + "/cache");
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    ProcessState::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string root_, folder_;
  int runs_ = 0;
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Headless drivers unless the caller chose others; programs the tests start inherit them.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Log::SetEcho(false);  // tests read the log through its sink
  // Tests never touch the player's own data and cache folders, nor do the programs they start.
  std::string folder = (std::filesystem::temp_directory_path() / "zestora-tests-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRunPerTest(folder));
  int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return result;
}
