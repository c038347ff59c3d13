#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  store.SetInt("big", -2147483647 - 1);
  store.SetString("who", "child");
  EXPECT_FALSE(fs::exists(file));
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
  EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(PreferenceStoreTest, CorruptFileIsSetAsideAndDefaultsUsed) {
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
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
  }
}

TEST_F(PreferenceStoreTest, UnwritableFolderWarnsOnceAndKeepsValuesInMemory) {
  { std::ofstream(dir / "notadir") << "x"; }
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
  EXPECT_EQ(PreferenceStore(file).GetInt("n", 0), 1);
  store.SetInt("n", 3);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(file).GetInt("n", 0), 3);
}
}  // namespace
