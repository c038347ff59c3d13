#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/linux/HelperProcess.h"
#include "platform/linux/XdgDesktopServices.h"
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
  Script("xdg-open", "printf '%s|' \"$#\" \"$@\" > \"" + (bin / "args").string() + "\"");
  std::string tricky = (bin / "a b;touch pwned$(id).png").string();
  {
    XdgDesktopServices desktop;
    EXPECT_TRUE(desktop.Open(tricky));
    EXPECT_FALSE(desktop.Open("--help")) << "an option is not a file";
    for (int i = 0; i < 200 && !fs::exists(bin / "args"); ++i) usleep(10000);
    usleep(20000);
  }
  EXPECT_EQ(Read("args"), "1|" + tricky + "|");
  for (const fs::path& folder : {fs::current_path(), bin})
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename().string().rfind("pwned", 0), std::string::npos) << "a shell ran the path";
}

TEST_F(XdgDesktopServicesTest, MailGetsSubjectBodyAndAttachmentAsSeparateArguments) {
  Script("xdg-email", "printf '%s|' \"$@\" > \"" + (bin / "args").string() + "\"");
  Script("xdg-mime", "echo thunderbird.desktop");
  XdgDesktopServices desktop;
  EXPECT_EQ(desktop.ComposeMail("Zestora", "Hey; $(id)\nhttps://x", "/tmp/a b.png"), DesktopServices::MailResult::Attached);
  EXPECT_EQ(Read("args"), "--utf8|--subject|Zestora|--body|Hey; $(id)\nhttps://x|--attach|/tmp/a b.png|");
  EXPECT_EQ(desktop.ComposeMail("s", "b", "--help"), DesktopServices::MailResult::Failed);
}

// xdg-email opens every mail program, but hands the picture only to a few; with another one
// (or none known) the mail opens without it, and the game must say so.
TEST_F(XdgDesktopServicesTest, AMailProgramThatCannotTakeThePictureIsNamedAsSuch) {
  Script("xdg-email", "exit 0");
  XdgDesktopServices desktop;
  for (const char* handler : {"org.gnome.Geary.desktop", ""}) {
    Script("xdg-mime", std::string("echo ") + handler);
    EXPECT_EQ(desktop.ComposeMail("s", "b", "/tmp/a.png"), DesktopServices::MailResult::WithoutAttachment) << handler;
  }
  for (const char* handler : {"thunderbird.desktop", "org.kde.kmail2.desktop", "org.gnome.Evolution.desktop"})
    EXPECT_TRUE(XdgDesktopServices::TakesAttachments(handler)) << handler;
}

// A helper that hangs is stopped at the time limit, with what it started, and counts as a
// failure: the game never reports as done what did not happen.
TEST_F(XdgDesktopServicesTest, AHelperThatHangsIsAFailureAtTheTimeLimit) {
  const std::string started = (bin / "started").string(), child = (bin / "child-alive").string();
  Script("xdg-open", "touch \"" + started + "\"; (sleep 30; touch \"" + child + "\") & sleep 30");
  HelperProcess::SetOpenLimitMs(300);
  XdgDesktopServices desktop;
  auto began = std::chrono::steady_clock::now();
  EXPECT_FALSE(desktop.Open("https://example.org"));
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  EXPECT_GE(seconds, 0.3);
  EXPECT_LT(seconds, 3.0);
  EXPECT_TRUE(fs::exists(started));
  EXPECT_EQ(Log::Count("xdg-open did not answer within 1 s", LogLevel::Warning), 1);
}

// A helper that answers "cannot" (xdg-open exits 3 or 4 when nothing handles the link) is a
// failure, not a success; a missing helper is named once in the log.
TEST_F(XdgDesktopServicesTest, AFailingOrMissingHelperIsAFailure) {
  Script("xdg-open", "exit 3");
  XdgDesktopServices desktop;
  EXPECT_FALSE(desktop.Open("https://example.org"));
  fs::remove(bin / "xdg-open");
  setenv("PATH", bin.c_str(), 1);
  EXPECT_FALSE(desktop.Open("https://example.org"));
  EXPECT_FALSE(desktop.Open("https://example.org"));
  EXPECT_EQ(Log::Count("xdg-open is missing (Debian package xdg-utils)", LogLevel::Warning), 1);
}

TEST_F(XdgDesktopServicesTest, PicturesFolderComesFromTheUserDirsFile) {
  XdgDesktopServices desktop;
  fs::create_directories(bin / "home" / ".config");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(desktop.PicturesFolder(), (bin / "home" / "Pictures").string()) << "no file: ~/Pictures";
  std::ofstream(bin / "home" / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(desktop.PicturesFolder(), (bin / "home" / "Bilder").string());
  fs::create_directories(bin / "cfg");
  std::ofstream(bin / "cfg" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/photos/\"\n";
  setenv("XDG_CONFIG_HOME", (bin / "cfg").c_str(), 1);
  EXPECT_EQ(desktop.PicturesFolder(), "/srv/photos");
  unsetenv("XDG_CONFIG_HOME");
}
