/*
 * Runs PreferenceStore on real files in a temporary folder and checks what reaches the disk, what
 * a later store reads back and what is logged. Values stay in memory until Save, so a second store
 * opened on the same path shows what was really written. Something at that path which cannot be
 * read as preferences is moved aside, while a single value of the wrong type or range gives the
 * default and one warning. The log is shared, so it is cleared before warnings are counted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs at the same time out of each other's folder.
    // Removing it first clears what an earlier run with the same id may have left.
    dir = fs::temp_directory_path() / ("zestora-prefs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "prefs.json").string();
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  std::string file;
};

TEST_F(PreferenceStoreTest, ValuesReachTheFileOnlyAtSave) {
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("ADS_ENABLED", 0), 0);
  EXPECT_EQ(store.GetString("who", "nobody"), "nobody");
  store.SetInt("ADS_ENABLED", 1);
  // The lowest int, written as a subtraction because 2147483648 does not fit an int before the
  // minus is applied.
  store.SetInt("big", -2147483647 - 1);
  store.SetString("who", "child");
  EXPECT_FALSE(fs::exists(file));
  // A second store reads the disk, not the first store's memory, so it still gets the default.
  EXPECT_EQ(PreferenceStore(file).GetInt("ADS_ENABLED", 0), 0);
  ASSERT_TRUE(store.Save());

  PreferenceStore again(file);
  EXPECT_EQ(again.GetInt("ADS_ENABLED", 0), 1);
  EXPECT_EQ(again.GetInt("big", 0), -2147483647 - 1);
  EXPECT_EQ(again.GetString("who"), "child");
  EXPECT_EQ(again.GetInt("who", 7), 7);  // a string is no int
  EXPECT_TRUE(again.HasKey("who"));
  again.DeleteKey("who");
  EXPECT_FALSE(again.HasKey("who"));
  // Save must leave no temporary file next to the real one.
  EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(PreferenceStoreTest, CorruptFileIsSetAsideAndDefaultsUsed) {
  // Broken syntax, valid JSON that is not an object, and an empty file. The inner block closes the
  // stream, so the text is written out before the store opens the file.
  for (const char* junk : {"{not json", "[1,2,3]", ""}) {
    { std::ofstream(file) << junk; }
    Log::Clear();
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("ADS_ENABLED", 0), 0) << junk;
    EXPECT_EQ(Log::Count("unreadable", LogLevel::Warning), 1) << junk;
    EXPECT_FALSE(fs::exists(file)) << junk;
    int asides = 0;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find("prefs.json.corrupt-") == 0) ++asides;
    EXPECT_GE(asides, 1) << "the broken file is kept for a look, not lost";
    store.SetInt("k", 3);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("k", 0), 3);
    // Removes this round's set-aside file as well, or it would satisfy the count in the next
    // round.
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
  }
}

TEST_F(PreferenceStoreTest, UnwritableFolderWarnsOnceAndKeepsValuesInMemory) {
  { std::ofstream(dir / "notadir") << "x"; }
  // A regular file stands where the folder should be, so saving fails even for a user whom
  // permission bits do not stop.
  PreferenceStore store((dir / "notadir" / "prefs.json").string());
  store.SetInt("screenShotNumber", 4);
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(Log::Count("cannot be saved", LogLevel::Warning), 1);
  EXPECT_EQ(store.GetInt("screenShotNumber", 0), 4);
}

TEST_F(PreferenceStoreTest, AStaleTemporaryFileNeverReplacesTheSavedOne) {
  PreferenceStore store(file);
  store.SetInt("n", 1);
  ASSERT_TRUE(store.Save());
  // A crash during a later save leaves at most a half-written temporary file behind.
  { std::ofstream(file + ".tmp") << "{\"n\": 2"; }
  // The temporary file holds 2 and the real one 1, so reading 1 shows that the leftover was not
  // picked up.
  EXPECT_EQ(PreferenceStore(file).GetInt("n", 0), 1);
  // The leftover must not block the next save either.
  store.SetInt("n", 3);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(file).GetInt("n", 0), 3);
}
}  // namespace

namespace {
// Each value of the wrong type or range costs one warning naming its key, and the default.
TEST_F(PreferenceStoreTest, WrongTypeOrRangeValuesWarnOnceNamingTheKey) {
  // The whole numbers here lie outside the int range of -2147483648 to 2147483647 and must be
  // dropped, not cut down to fit. Nor is anything converted: "1", true and 1.5 all give the
  // default and not 1.
  struct Case {
    const char* json;
    const char* warning;  // part of the one warning
  } cases[] = {
      {R"({"ADS_ENABLED": "1"})", "\"ADS_ENABLED\" holds a string"},
      {R"({"ADS_ENABLED": 99999999999})", "\"ADS_ENABLED\" dropped: 99999999999"},
      {R"({"ADS_ENABLED": -99999999999})", "\"ADS_ENABLED\" dropped"},
      {R"({"ADS_ENABLED": 18446744073709551615})", "\"ADS_ENABLED\" dropped"},
      {R"({"ADS_ENABLED": {"on": 1}})", "\"ADS_ENABLED\" dropped: {\"on\":1} (object)"},
      {R"({"ADS_ENABLED": [1]})", "\"ADS_ENABLED\" dropped"},
      {R"({"ADS_ENABLED": true})", "\"ADS_ENABLED\" dropped: true (boolean)"},
      {R"({"ADS_ENABLED": 1.5})", "\"ADS_ENABLED\" dropped: 1.5 (number)"},
      {R"({"ADS_ENABLED": null})", "\"ADS_ENABLED\" dropped"},
  };
  for (const Case& c : cases) {
    { std::ofstream(file) << c.json; }
    Log::Clear();
    PreferenceStore store(file);
    // Read twice, since the second read must not add another warning.
    EXPECT_EQ(store.GetInt("ADS_ENABLED", 0), 0) << c.json;
    EXPECT_EQ(store.GetInt("ADS_ENABLED", 0), 0) << c.json;
    EXPECT_EQ(Log::Count("", LogLevel::Warning), 1) << c.json;
    EXPECT_EQ(Log::Count(c.warning, LogLevel::Warning), 1) << c.json << " gave " << (Log::Lines().empty() ? "" : Log::Lines()[0].text);
  }
  // A number where a string belongs, and a ranged read of a number outside its range.
  { std::ofstream(file) << R"({"who": 3, "screenShotNumber": 2147483647})"; }
  Log::Clear();
  PreferenceStore store(file);
  EXPECT_EQ(store.GetString("who", "nobody"), "nobody");
  // 2147483647 still fits an int, so the value is loaded and only the range given with this read
  // turns it down. The default comes back, not the nearest limit of 1000.
  EXPECT_EQ(store.GetInt("screenShotNumber", 0, 0, 1000), 0);
  EXPECT_EQ(store.GetInt("screenShotNumber", 0, 0, 1000), 0);
  EXPECT_EQ(Log::Count("\"who\" holds a number", LogLevel::Warning), 1);
  EXPECT_EQ(Log::Count("\"screenShotNumber\" is 2147483647, outside 0..1000", LogLevel::Warning), 1);
  EXPECT_EQ(Log::Count("", LogLevel::Warning), 2);
}

// Anything but a regular file at prefs.json is set aside at once: start-up never waits on it.
TEST_F(PreferenceStoreTest, AFifoOrFolderIsSetAsideWithoutWaiting) {
  // Opening a FIFO for reading normally blocks until something opens it for writing, so the store
  // has to look at the kind of file before it opens it.
  for (bool fifo : {true, false}) {
    if (fifo)
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    else
      fs::create_directories(fs::path(file) / "inside");
    Log::Clear();
    PreferenceStore store(file);
    EXPECT_EQ(Log::Count("not a regular file", LogLevel::Warning), 1) << fifo;
    // symlink_status looks at the name itself and does not follow a link, so this shows that
    // nothing at all is left there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << fifo;
    store.SetInt("k", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("k"), 1);
    // The file just saved has to go, or the second round could not make a folder under the same
    // name.
    fs::remove(file);
  }
}
}  // namespace
