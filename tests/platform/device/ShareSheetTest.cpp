#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device/DesktopServices.h"
#include "platform/device/RecordingDesktopServices.h"
#include "platform/device/ShareSheet.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;

class ShareSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    auto services = std::make_unique<RecordingDesktopServices>();
    desktop = services.get();
    DesktopServices::SetCurrent(std::move(services));
    file = fs::temp_directory_path() / ("zestora-share-" + std::to_string(::getpid()) + ".png");
    std::ofstream(file) << "png";
  }
  void TearDown() override {
    DesktopServices::SetCurrent(nullptr);
    fs::remove(file);
  }
  RecordingDesktopServices* desktop = nullptr;
  fs::path file;
};

// A missing file, a folder or an empty authority is refused with one error line and
// nothing is handed on; a good request reaches the desktop with its path untouched.
TEST_F(ShareSheetTest, RefusesWhatCannotBeSharedAndPassesTheRest) {
  struct Case {
    std::string path;
    std::string authority;
    const char* error;
  };
  const Case refused[] = {
      {(fs::temp_directory_path() / "zestora-no-such-file.png").string(), "org.zestora.burgers", "no file to share"},
      {"", "org.zestora.burgers", "no file to share"},
      {fs::temp_directory_path().string(), "org.zestora.burgers", "no file to share"},
      {file.string(), "", "no file provider authority"},
  };
  for (const Case& c : refused) {
    Log::Clear();
    EXPECT_FALSE(ShareSheet::Share({c.path, "Zestora", "text", true, c.authority})) << c.path;
    EXPECT_EQ(Log::Count(c.error, LogLevel::Error), 1) << c.path;
  }
  EXPECT_TRUE(desktop->opened.empty());

  EXPECT_TRUE(ShareSheet::Share({file.string(), "Zestora", "text", true, "org.zestora.burgers"}));
  ASSERT_EQ(desktop->opened.size(), 1u);
  EXPECT_EQ(desktop->opened[0], file.string());
}

TEST(DesktopServicesTest, TheGameStartsWithTheRecordingStandIn) {
  DesktopServices::SetCurrent(nullptr);
  EXPECT_NE(dynamic_cast<RecordingDesktopServices*>(&DesktopServices::Current()), nullptr)
      << "tests and headless runs must never launch a program";
}
