/*
 * Runs the real desktop services against small shell scripts placed first on PATH. A script
 * records its arguments in a file or prints a folder, and the test compares that with what the
 * service was given or returned. PATH and HOME belong to the whole process, so the fixture saves
 * them before changing them and restores them afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/device/XdgDesktopServices.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;

// The real services run stand-in programs from a PATH of our own: they receive their
// arguments one by one, so a path full of shell syntax stays one harmless argument.
class XdgDesktopServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bin = fs::temp_directory_path() / ("zestora-xdg-" + std::to_string(::getpid()));
    fs::remove_all(bin);
    fs::create_directories(bin);
    // A std::string cannot be built from the null that getenv returns for an unset variable, hence
    // the empty fallback.
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
    setenv("HOME", (bin / "home").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
    fs::remove_all(bin);
  }
  void Script(const std::string& name, const std::string& body) {
    fs::path p = bin / name;
    // The stream must be closed before the script runs, as Linux refuses to execute a file still
    // open for writing.
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    chmod(p.c_str(), 0755);
  }
  std::string Read(const std::string& name) {
    std::ifstream in(bin / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path bin;
  std::string oldPath, oldHome;
};

TEST_F(XdgDesktopServicesTest, OpenPassesThePathAsOneArgumentWithoutAShell) {
  // The script writes the argument count and then each argument, all ended by a bar, so one intact
  // path gives 1|path| while a split one gives a higher count.
  Script("xdg-open", "printf '%s|' \"$#\" \"$@\" > \"" + (bin / "args").string() + "\"");
  std::string tricky = (bin / "a b;touch pwned$(id).png").string();
  {
    XdgDesktopServices desktop;
    EXPECT_TRUE(desktop.Open(tricky));
    EXPECT_FALSE(desktop.Open("--help")) << "an option is not a file";
    // The script may still be running when Open returns, so this waits up to 200 times 10 ms, or 2
    // s. The redirection creates the file before printf fills it, hence the extra 20 ms.
    for (int i = 0; i < 200 && !fs::exists(bin / "args"); ++i) usleep(10000);
    usleep(20000);
  }
  EXPECT_EQ(Read("args"), "1|" + tricky + "|");
  for (const fs::path& folder : {fs::current_path(), bin})
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename().string().rfind("pwned", 0), std::string::npos) << "a shell ran the path";
}

TEST_F(XdgDesktopServicesTest, PicturesFolderAsksXdgAndFallsBackToHomePictures) {
  XdgDesktopServices desktop;
  Script("xdg-user-dir", "echo /srv/photos/");
  EXPECT_EQ(desktop.PicturesFolder(), "/srv/photos");
  Script("xdg-user-dir", "echo \"$HOME\"");  // what it says when no pictures folder is set
  EXPECT_EQ(desktop.PicturesFolder(), (bin / "home" / "Pictures").string());
  fs::remove(bin / "xdg-user-dir");
  // With /usr/bin and /bin gone from PATH, an installed xdg-user-dir cannot answer in place of the
  // removed script.
  setenv("PATH", bin.c_str(), 1);
  EXPECT_EQ(desktop.PicturesFolder(), (bin / "home" / "Pictures").string());
}
