// Helpers that hang (a mail program or an opener that never answers) with the real desktop
// services: the grown-up's card says it failed once the time limit is reached, nothing is
// counted as done, and frames keep coming all the while.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/device/DesktopLinkHandler.h"
#include "platform/device/DesktopServices.h"
#include "platform/device/DesktopShareSheet.h"
#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/device/LinkHandler.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/ShareSheet.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/linux/HelperProcess.h"
#include "platform/linux/XdgDesktopServices.h"
#include "platform/ui/UILabel.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Each test lets the real services start scripts that sleep 30 s, answers the grown-up's question,
// then runs the scene's frames by hand until an outcome arrives. The helper limit of 400 ms lies
// far below both that sleep and the 5 s cap in FramesUntil, so a passing test ends by the limit
// and not by the other two.
class HangingHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bin = fs::temp_directory_path() / ("zestora-hang-" + std::to_string(::getpid()));
    fs::create_directories(bin);
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The test folder comes first so that its scripts hide the installed helpers; the system
    // folders stay because the scripts call touch and sleep.
    setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
    // In the script $0 is its own path, so a started xdg-email leaves xdg-email.started beside it,
    // which proves that the helper ran and was not merely missing.
    for (const char* helper : {"xdg-email", "xdg-open"}) Script(helper, "touch \"$0.started\"; sleep 30");
    Script("xdg-mime", "echo thunderbird.desktop");
    HelperProcess::SetOpenLimitMs(400);
    DesktopServices::SetCurrent(std::make_unique<XdgDesktopServices>());
    LinkHandler::SetCurrent(std::make_unique<DesktopLinkHandler>());
    picture = bin / "Zestora.png";
    std::ofstream(picture) << "png";
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(bin);
  }
  void Script(const std::string& name, const std::string& body) {
    fs::path p = bin / name;
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    // A file written through ofstream has no execute bits, and without them it could not be
    // started as a program.
    chmod(p.c_str(), 0755);
  }
  void Solve() {
    GrownUpGate* gate = GrownUpGate::Instance();
    ASSERT_EQ(gate->Showing(), GrownUpGate::Page::Question);
    // Digits go in from the left, so an answer of 42 presses 4 and then 2. A failed ASSERT above
    // leaves only this method, not the test that called it.
    for (char digit : std::to_string(gate->Question().Answer())) gate->PressDigit(digit - '0');
  }
  // Runs frames of 1/60 s in real time until `until` holds or 5 s pass; counts them, and
  // keeps the longest a frame took.
  template <class Until>
  int FramesUntil(Until until) {
    int frames = 0;
    auto end = Clock::now() + std::chrono::seconds(5);
    while (!until() && Clock::now() < end) {
      auto began = Clock::now();
      scene.Tick(1.0 / 60);
      // Only Tick is timed, not the sleep below, so a frame that waited for the helper would show
      // up here as about 0.4 s.
      longest = std::max(longest, std::chrono::duration<double>(Clock::now() - began).count());
      ++frames;
      usleep(16000);
    }
    return frames;
  }
  Scene scene;
  fs::path bin, picture;
  std::string oldPath;
  double longest = 0;
};

TEST_F(HangingHelperTest, AMailProgramThatNeverAnswersIsAFailureOnTheSheet) {
  ASSERT_TRUE(ShareSheet::Share({picture.string(), "Zestora", "text", true, "org.zestora.burgers"}));
  Solve();
  auto* sheet = GrownUpGate::Instance()->sheetPage->GetComponent<DesktopShareSheet>();
  ASSERT_NE(sheet, nullptr);
  sheet->OnMail();
  EXPECT_EQ(sheet->status->text, Tr(GrownUpTexts::kMailOpening)) << "the sheet claims a result before the helper ends";
  sheet->OnMail();
  EXPECT_EQ(sheet->status->text, Tr(GrownUpTexts::kStillWorking)) << "a second tap starts a second helper";
  int frames = FramesUntil([&] { return !GrownUpGate::Instance()->Waiting(); });
  EXPECT_EQ(sheet->status->text, Tr(GrownUpTexts::kMailFailed));
  EXPECT_TRUE(fs::exists(bin / "xdg-email.started"));
  // The 400 ms limit at 16 ms or more a frame gives about 25 frames at best, so asking for 15
  // leaves room for a slow machine.
  EXPECT_GE(frames, 15) << "frames stopped while the helper hung";
  EXPECT_LT(longest, 0.1) << "a frame waited for the helper";
  EXPECT_EQ(Log::Count("xdg-email did not answer within 1 s", LogLevel::Warning), 1);
}

TEST_F(HangingHelperTest, ALinkWhoseOpenerNeverAnswersIsNotCountedAsOpened) {
  LinkOpener::SetStoreWebPage("https://store.example/app");
  int heard = 0;
  // Starts as true so that the false checked below can only come from the callback.
  bool opened = true;
  ASSERT_TRUE(LinkOpener::OpenURL("market://details?id=org.zestora.burgers", [&](bool o) {
    ++heard;
    opened = o;
  }));
  Solve();
  GrownUpGate* gate = GrownUpGate::Instance();
  EXPECT_EQ(gate->noticeLabel->text, Tr(GrownUpTexts::kLinkOpening));
  EXPECT_EQ(heard, 0) << "the caller heard an answer before the opener gave one";
  int frames = FramesUntil([&] { return heard > 0; });
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(opened) << "a rating would be recorded for a store page that never opened";
  EXPECT_EQ(gate->Showing(), GrownUpGate::Page::Notice);
  EXPECT_EQ(gate->noticeLabel->text, Tr(GrownUpTexts::kLinkFailed));
  EXPECT_GE(frames, 15);
  EXPECT_LT(longest, 0.1);
}
