/*
 * Follows a share request from ShareSheet through the gate to the desktop services, which a
 * recorder replaces so that no real mail program or file manager starts. Share checks the request
 * and puts up the question; a right answer turns the gate to its sheet page, and the sheet's
 * buttons then call the desktop and write the outcome into a status label. The tests press those
 * buttons by calling the handlers directly. They must solve the gate first, since the sheet acts
 * on the request that was waiting behind it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device/DesktopServices.h"
#include "platform/device/DesktopShareSheet.h"
#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/device/RecordingDesktopServices.h"
#include "platform/device/ShareSheet.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UILabel.h"

namespace fs = std::filesystem;

// Holds the scene the gate lives in, a recorder owned by DesktopServices, and a real file on disk,
// since Share refuses a path without one.
class ShareSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto services = std::make_unique<RecordingDesktopServices>();
    desktop = services.get();
    DesktopServices::SetCurrent(std::move(services));
    // The process id in the name keeps test processes running at the same time from deleting each
    // other's file.
    file = fs::temp_directory_path() / ("zestora-share-" + std::to_string(::getpid()) + ".png");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test shares it. Its three bytes are no real picture; these tests need only a file that
    // exists.
    std::ofstream(file) << "png";
  }
  void TearDown() override { fs::remove(file); }
  // Call it only after a Share that put up the gate, because the instance is used without a null
  // check. It returns false when the gate shows anything but the question.
  bool Solve() {
    GrownUpGate* gate = GrownUpGate::Instance();
    if (gate->Showing() != GrownUpGate::Page::Question) return false;
    for (char digit : std::to_string(gate->Question().Answer())) gate->PressDigit(digit - '0');
    return true;
  }
  // Looked up through the gate on each call, so the tests keep no sheet pointer of their own; a
  // gate must exist.
  DesktopShareSheet* Sheet() { return GrownUpGate::Instance()->sheetPage->GetComponent<DesktopShareSheet>(); }
  std::string Status() { return Sheet()->status->text; }
  Scene scene;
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
    // The last field is the authority. The first three cases fail on the path with a valid
    // authority, the fourth on the empty authority with a valid file, so each error has a single
    // cause.
    EXPECT_FALSE(ShareSheet::Share({c.path, "Zestora", "text", true, c.authority})) << c.path;
    EXPECT_EQ(Log::Count(c.error, LogLevel::Error), 1) << c.path;
  }
  EXPECT_TRUE(desktop->opened.empty());
  // Passes both when no gate was ever made and when one exists but is hidden; the first half
  // guards the second against a null instance.
  EXPECT_FALSE(GrownUpGate::Instance() && GrownUpGate::Instance()->Showing() != GrownUpGate::Page::Hidden);
}

// A good request waits behind the gate; once answered, the sheet's three actions reach the
// desktop with the share's own subject, message and file, and each says what happened.
TEST_F(ShareSheetTest, TheSheetBehindTheGateMailsOpensTheFolderAndCopiesThePath) {
  EXPECT_TRUE(ShareSheet::Share({file.string(), "Zestora", "Hey\nhttps://x", true, "org.zestora.burgers"}));
  EXPECT_EQ(GrownUpGate::Instance()->Showing(), GrownUpGate::Page::Question);
  ASSERT_TRUE(Solve());
  ASSERT_EQ(GrownUpGate::Instance()->Showing(), GrownUpGate::Page::Sheet);
  EXPECT_TRUE(desktop->opened.empty() && desktop->mails.empty()) << "the sheet acted by itself";

  Sheet()->OnMail();
  ASSERT_EQ(desktop->mails.size(), 1u);
  EXPECT_EQ(desktop->mails[0].subject, "Zestora");
  EXPECT_EQ(desktop->mails[0].body, "Hey\nhttps://x");
  EXPECT_EQ(desktop->mails[0].attachment, file.string());
  EXPECT_EQ(Status(), GrownUpTexts::kMailStarted);
  Sheet()->OnFolder();
  // The folder button hands over the directory that holds the file, not the file itself.
  EXPECT_EQ(desktop->opened, std::vector<std::string>{file.parent_path().string()});
  EXPECT_EQ(Status(), GrownUpTexts::kFolderStarted);
  Sheet()->OnCopy();
  EXPECT_EQ(desktop->copied, std::vector<std::string>{file.string()});
  EXPECT_EQ(Status(), GrownUpTexts::kCopied);
}

TEST_F(ShareSheetTest, AFailingActionSaysSoOnTheSheet) {
  // The flags are switched off on the recorder before the share, so all three actions fail while
  // the request itself is still accepted.
  desktop->mailWorks = desktop->openWorks = desktop->copyWorks = false;
  ShareSheet::Share({file.string(), "Zestora", "text", true, "org.zestora.burgers"});
  ASSERT_TRUE(Solve());
  const struct {
    void (DesktopShareSheet::*action)();
    const char* said;
  } cases[] = {{&DesktopShareSheet::OnMail, GrownUpTexts::kMailFailed},
               {&DesktopShareSheet::OnFolder, GrownUpTexts::kFolderFailed},
               {&DesktopShareSheet::OnCopy, GrownUpTexts::kCopyFailed}};
  for (const auto& c : cases) {
    // Without this, warnings from the earlier actions would stay in the log while the next one is
    // counted.
    Log::Clear();
    (Sheet()->*c.action)();
    EXPECT_EQ(Status(), c.said);
    // The text shown on the sheet is also what the log line must contain, so changing one without
    // the other fails here.
    EXPECT_EQ(Log::Count(c.said, LogLevel::Warning), 1);
  }
  EXPECT_EQ(GrownUpGate::Instance()->Showing(), GrownUpGate::Page::Sheet) << "a failure closed the sheet";
}

// A mail program that opens the mail without the picture is no success: the sheet says so and
// points to the folder, whose button opens it.
TEST_F(ShareSheetTest, AMailWithoutThePictureSaysSoAndOffersTheFolder) {
  desktop->mailAttaches = false;
  ShareSheet::Share({file.string(), "Zestora", "text", true, "org.zestora.burgers"});
  ASSERT_TRUE(Solve());
  Sheet()->OnMail();
  EXPECT_EQ(Status(), GrownUpTexts::kMailWithoutPicture);
  // The mail did reach the desktop once; only the attachment was lost, which is why the status
  // differs from the plain mail failure.
  ASSERT_EQ(desktop->mails.size(), 1u);
  Sheet()->OnFolder();
  EXPECT_EQ(Status(), GrownUpTexts::kFolderStarted);
  ASSERT_EQ(desktop->opened.size(), 1u);
  EXPECT_EQ(desktop->opened[0], file.parent_path().string());
}

TEST_F(ShareSheetTest, ClosedGateOrSwitchedOffSharingHandsNothingOn) {
  ShareSheet::Share({file.string(), "Zestora", "text", true, "org.zestora.burgers"});
  // Closing with the cross drops the first request unanswered, so the empty lists at the end cover
  // it too.
  GrownUpGate::Instance()->OnCross();
  EXPECT_EQ(GrownUpGate::Instance()->Showing(), GrownUpGate::Page::Hidden);
  // Only share is named, so the other switches take their default values.
  GrownUpSwitches::Set({.share = false});
  EXPECT_FALSE(ShareSheet::Share({file.string(), "Zestora", "text", true, "org.zestora.burgers"}));
  // The switches are static and would outlast this test; an empty set puts the defaults back for
  // the tests that follow.
  GrownUpSwitches::Set({});
  EXPECT_EQ(GrownUpGate::Instance()->Showing(), GrownUpGate::Page::Hidden);
  EXPECT_TRUE(desktop->opened.empty() && desktop->mails.empty() && desktop->copied.empty());
}
