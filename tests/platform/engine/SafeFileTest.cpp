#include "platform/engine/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zestora-safefile-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!mountPoint.empty()) ::umount(mountPoint.c_str());
    fs::remove_all(dir);
  }
  std::vector<std::string> Names(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir;
  std::string mountPoint;
};

// A write that does not fit leaves the earlier file whole, no temporary behind, and says why.
// A small tmpfs is a real full disk; where mounting is not allowed, a file size limit makes
// the system refuse the write the same way.
TEST_F(SafeFileTest, AFullDiskKeepsTheEarlierFileAndNamesTheReason) {
  fs::path disk = dir / "disk";
  fs::create_directories(disk);
  bool mounted = ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") == 0;
  if (mounted) mountPoint = disk.string();
  std::string picture = (disk / "Zestora.png").string();
  ASSERT_TRUE(SafeFile::WriteAtomically(picture, std::string(20000, 'a')));

  std::string big(200000, 'b'), error;
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  if (!mounted) {
    rlimit small = old;
    small.rlim_cur = 100000;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  bool written = SafeFile::WriteAtomically(picture, big, &error);
  if (!mounted) ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(Read(picture), std::string(20000, 'a'));
  EXPECT_EQ(Names(disk), std::vector<std::string>{"Zestora.png"}) << "the temporary is removed";
  EXPECT_NE(error.find(mounted ? "No space left on device" : "File too large"), std::string::npos) << error;
}

// A symlink at the final name is replaced by the file; what it pointed at is never written.
TEST_F(SafeFileTest, ASymlinkAtTheNameIsReplacedNotWrittenThrough) {
  fs::path outside = dir / "outside.txt";
  std::ofstream(outside) << "keep me";
  fs::create_symlink(outside, dir / "Zestora.png");
  ASSERT_TRUE(SafeFile::WriteAtomically((dir / "Zestora.png").string(), std::string("new picture")));
  EXPECT_EQ(Read(outside), "keep me");
  EXPECT_FALSE(fs::is_symlink(dir / "Zestora.png"));
  EXPECT_EQ(Read(dir / "Zestora.png"), "new picture");
}

// A new file never takes a name in use, not even a dangling link's; it takes the next free one.
TEST_F(SafeFileTest, ANewFileTakesTheFirstFreeName) {
  std::ofstream(dir / "photo_1.png") << "first";
  fs::create_symlink(dir / "nowhere", dir / "photo_2.png");
  std::string error;
  auto name = [](int i) { return "photo_" + std::to_string(i + 1) + ".png"; };
  EXPECT_EQ(SafeFile::WriteAsNewFile(dir.string(), name, 10, "third", 5, error), 2);
  EXPECT_EQ(Read(dir / "photo_1.png"), "first");
  EXPECT_EQ(Read(dir / "photo_3.png"), "third");
  EXPECT_EQ(SafeFile::WriteAsNewFile(dir.string(), name, 3, "fourth", 6, error), -1);
  EXPECT_NE(error.find("taken"), std::string::npos) << error;
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"photo_1.png", "photo_2.png", "photo_3.png"}));
}

// Only regular files are read; a FIFO is refused at once, never waited on.
TEST_F(SafeFileTest, OnlyRegularFilesAreRead) {
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "big") << std::string(2000, 'x');
  std::ofstream(dir / "small") << "ok";
  struct Case {
    const char* name;
    SafeFile::ReadOutcome outcome;
  } cases[] = {{"fifo", SafeFile::ReadOutcome::NotRegular},   {"folder", SafeFile::ReadOutcome::NotRegular},
               {"big", SafeFile::ReadOutcome::TooLarge},      {"absent", SafeFile::ReadOutcome::Missing},
               {"small", SafeFile::ReadOutcome::Read}};
  for (const Case& c : cases) {
    std::string text, error;
    EXPECT_EQ(SafeFile::ReadStored((dir / c.name).string(), 1000, text, error), c.outcome) << c.name;
    EXPECT_EQ(text, c.outcome == SafeFile::ReadOutcome::Read ? "ok" : "") << c.name;
  }
}
}  // namespace
