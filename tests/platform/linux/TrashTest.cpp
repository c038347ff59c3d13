/*
 * Checks moving a file into a trash folder made of files/, which holds the content, and info/,
 * which holds a .trashinfo record with the escaped origin and the deletion time. MoveToTrash
 * returns the name the file got inside files/, or an empty string with the reason in its error
 * argument. The tests work in a temporary folder named after the process and cover a plain move,
 * name clashes, refused moves and a trash on a second file system.
 */
#include "platform/linux/Trash.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {
class TrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("zestora-trash-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "album");
    fs::create_directories(root / "other album");
  }
  void TearDown() override { fs::remove_all(root); }

  fs::path Make(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is handed back.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  static std::string Read(const fs::path& file) {
    // A file that cannot be opened reads as an empty string here, so a match with real content
    // also proves that the file exists.
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path root;
  fs::path trash() const { return root / "data" / "Trash"; }  // "data" is not made beforehand
};

TEST_F(TrashTest, MovesTheFileAndWritesWhereItCameFromAndWhen) {
  fs::path photo = Make(root / "album" / "Zestora 2026_1_24-12-26.png", "photo one");
  std::string error;
  std::string name = Trash::MoveToTrash(photo.string(), trash().string(), error);
  ASSERT_EQ(name, "Zestora 2026_1_24-12-26.png") << error;
  EXPECT_FALSE(fs::exists(photo));
  EXPECT_EQ(Read(trash() / "files" / name), "photo one");

  std::string info = Read(trash() / "info" / (name + ".trashinfo"));
  std::smatch date;
  ASSERT_TRUE(std::regex_search(info, date, std::regex("\nDeletionDate=(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)\n")))
      << info;
  // With position 0, rfind matches only at the very start, so the header has to be the first line
  // and Path the second.
  EXPECT_EQ(info.rfind("[Trash Info]\nPath=", 0), 0u) << info;
  // The space is escaped, as the path is a URI path.
  EXPECT_NE(info.find("Path=" + Trash::EscapePath(photo.string()) + "\n"), std::string::npos) << info;
  EXPECT_NE(info.find("/album/Zestora%202026_1_24-12-26.png\n"), std::string::npos) << info;
  struct stat st {};
  ASSERT_EQ(::stat((trash() / "files").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u) << "the trash is the user's alone";
}

TEST_F(TrashTest, ASecondFileOfTheSameNameGetsAFreeNameAndBothCanBePutBack) {
  fs::path first = Make(root / "album" / "photo.png", "first");
  fs::path second = Make(root / "other album" / "photo.png", "second");
  // A file left in files/ without its info also holds its name.
  fs::create_directories(trash() / "files");
  // The second photo.png finds its own name taken by the first and photo.2.png taken by this file,
  // so it ends up as photo.3.png.
  Make(trash() / "files" / "photo.2.png", "left over");
  std::string error;
  EXPECT_EQ(Trash::MoveToTrash(first.string(), trash().string(), error), "photo.png");
  EXPECT_EQ(Trash::MoveToTrash(second.string(), trash().string(), error), "photo.3.png");
  EXPECT_EQ(Read(trash() / "files" / "photo.png"), "first");
  EXPECT_EQ(Read(trash() / "files" / "photo.3.png"), "second");
  EXPECT_EQ(Read(trash() / "files" / "photo.2.png"), "left over");
  EXPECT_NE(Read(trash() / "info" / "photo.3.png.trashinfo").find("/other%20album/photo.png\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(trash() / "info" / "photo.2.png.trashinfo"));
}

TEST_F(TrashTest, WhatCannotBeTrashedStaysAndLeavesNoInfoBehind) {
  fs::create_directories(root / "album" / "folder.png");
  // Opening a pipe for reading blocks until someone writes to it, so a move that opened it like a
  // plain file would hang here.
  fs::path fifo = root / "album" / "pipe.png";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::path unwritable = root / "Trash-is-a-file";
  Make(unwritable, "not a folder");
  fs::path photo = Make(root / "album" / "photo.png", "kept");
  struct Case {
    fs::path file;
    fs::path trashFolder;
  } cases[] = {{root / "album" / "gone.png", trash()},
               {root / "album" / "folder.png", trash()},
               {fifo, trash()},
               {photo, unwritable}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Trash::MoveToTrash(c.file.string(), c.trashFolder.string(), error), "") << c.file;
    EXPECT_FALSE(error.empty()) << c.file;
  }
  EXPECT_EQ(Read(photo), "kept");
  // is_empty throws for a missing folder, so existence is asked first; both no info/ at all and an
  // empty one are accepted.
  EXPECT_TRUE(!fs::exists(trash() / "info") || fs::is_empty(trash() / "info"));
}

// A trash on another file system gets a copy, and the original goes only once the copy is
// whole; a copy that cannot be finished (here the file size limit stands in for a full disk)
// says why, and leaves the photo where it was and nothing half-made in the trash.
TEST_F(TrashTest, ATrashOnAnotherFileSystemCopiesWholeOrSaysWhyNot) {
  fs::path other = fs::path("/dev/shm") / ("zestora-trash-" + std::to_string(::getpid()));
  struct stat here {}, there {};
  std::error_code ec;
  fs::create_directories(other, ec);
  // A rename cannot cross file systems, so only differing device numbers force the copy this test
  // is about.
  if (ec || ::stat(root.c_str(), &here) != 0 || ::stat(other.c_str(), &there) != 0 || here.st_dev == there.st_dev) {
    fs::remove_all(other, ec);
    GTEST_SKIP() << "no second file system at /dev/shm";
  }
  const std::string bytes(200000, 'p');
  fs::path photo = Make(root / "album" / "big.png", bytes);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Only the soft limit drops, so it can be raised again without privileges. The photo's 200000
  // bytes are far more than 4096, so the copy breaks off partway.
  small.rlim_cur = 4096;
  // SIGXFSZ ends the process by default; while it is ignored, the oversized write fails with an
  // error that can be reported.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  std::string name = Trash::MoveToTrash(photo.string(), (other / "Trash").string(), error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(name, "");
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(error.find("Input/output error"), std::string::npos) << error;
  EXPECT_EQ(Read(photo), bytes);
  EXPECT_TRUE(fs::is_empty(other / "Trash" / "files"));
  EXPECT_TRUE(fs::is_empty(other / "Trash" / "info"));

  // With the limit back the same call succeeds, and the plain name big.png shows that the failed
  // try did not keep it taken.
  name = Trash::MoveToTrash(photo.string(), (other / "Trash").string(), error);
  EXPECT_EQ(name, "big.png") << error;
  EXPECT_FALSE(fs::exists(photo));
  EXPECT_EQ(Read(other / "Trash" / "files" / "big.png"), bytes);
  fs::remove_all(other, ec);
}

TEST(TrashPath, EscapesAllButTheUnreservedCharacters) {
  EXPECT_EQ(Trash::EscapePath("/home/a b/Zestora_1-2.png"), "/home/a%20b/Zestora_1-2.png");
  // Escaping goes byte by byte, so the two UTF-8 bytes of one accented letter become %C3%A9, and
  // the percent sign itself becomes %25.
  EXPECT_EQ(Trash::EscapePath("/x/%#?\n\xc3\xa9"), "/x/%25%23%3F%0A%C3%A9");
}
}  // namespace
