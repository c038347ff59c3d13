/*
 * Drives the link opener from a URL to the platform handler, with a gate asking an arithmetic
 * question in between. Each fixture test installs a recording handler, calls OpenURL, types an
 * answer on the gate's keypad and then looks at what the handler, the callback, the gate's page
 * and the log received. The gate needs a live scene, which the fixture holds as a member; the last
 * test does without one. Handler, store page, gate and log are reached through static calls, so a
 * test that swaps one changes it for the code under test as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/device/LinkHandler.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/RecordingLinkHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UILabel.h"

namespace {
constexpr const char* kStore = "https://example.org/store/apps/details";

class FailingHandler : public LinkHandler {
 public:
  bool Open(const std::string&) override { return false; }
};

class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store page is static state, so it is set again before each test; one test tries to
    // replace it.
    LinkOpener::SetStoreWebPage(kStore);
    auto recording = std::make_unique<RecordingLinkHandler>();
    // The raw pointer is taken before the move, because afterwards the recorder belongs to
    // LinkHandler and the fixture only observes it.
    links = recording.get();
    LinkHandler::SetCurrent(std::move(recording));
  }
  // Answers the gate through its keypad methods; false when no gate was asking.
  bool Answer(bool right) {
    GrownUpGate* gate = GrownUpGate::Instance();
    if (!gate || gate->Showing() != GrownUpGate::Page::Question) return false;
    int answer = gate->Question().Answer();
    // The wrong answer keeps the digit count of the right one: 57 becomes 58, but 99 becomes 98,
    // since 100 would need three key presses instead of two.
    if (!right) answer = answer == 99 ? 98 : answer + 1;
    for (char digit : std::to_string(answer)) gate->PressDigit(digit - '0');
    return true;
  }
  Scene scene;
  RecordingLinkHandler* links = nullptr;
};

TEST_F(LinkOpenerTest, OpensStoreWebAndMailLinks) {
  const struct {
    std::string url, opened;
  } cases[] = {
      {"market://details?id=org.zestora.burgers", std::string(kStore) + "?id=org.zestora.burgers"},
      {"https://example.org/page?a=1", "https://example.org/page?a=1"},
      {"HTTPS://example.org", "HTTPS://example.org"},
      {"mailto:someone@example.org?subject=Hi%20there", "mailto:someone@example.org?subject=Hi%20there"},
  };
  for (const auto& c : cases) {
    std::vector<bool> heard;
    // A true return means only that the link was accepted and the gate is asking; whether it
    // opened arrives later through the callback.
    EXPECT_TRUE(LinkOpener::OpenURL(c.url, [&](bool opened) { heard.push_back(opened); })) << c.url;
    EXPECT_TRUE(links->Opened().empty()) << "opened before the gate was answered: " << c.url;
    ASSERT_TRUE(Answer(true)) << c.url;
    ASSERT_EQ(links->Opened().size(), 1u) << c.url;
    EXPECT_EQ(links->Opened().back(), c.opened);
    EXPECT_EQ(heard, std::vector<bool>{true}) << c.url;
    EXPECT_EQ(GrownUpGate::Instance()->Showing(), GrownUpGate::Page::Hidden) << c.url;
    // A fresh recorder per case keeps the expected count at one, and links must follow it because
    // the old recorder is no longer the current handler.
    links = new RecordingLinkHandler;
    LinkHandler::SetCurrent(std::unique_ptr<LinkHandler>(links));
  }
  EXPECT_EQ(Log::Count("refused", LogLevel::Warning), 0);
}

// Nothing outside the three kinds, and nothing that could smuggle a second argument or line.
TEST_F(LinkOpenerTest, RefusesEveryOtherLinkWithOneLine) {
  const std::vector<std::string> refused = {
      "",
      "http://example.org",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "/usr/bin/xterm",
      "--help",
      "https://",
      "https:///etc/passwd",
      "https://example.org/a b",
      "https://example.org/\n--new-window",
      "https://ex\xc3\xa4mple.org",
      "mailto:",
      "market://details?",
      "market://search?q=burger",
      "smb://host/share",
  };
  for (const std::string& url : refused) {
    // Cleared per URL, so the count of one below belongs to this link alone.
    Log::Clear();
    EXPECT_FALSE(LinkOpener::OpenURL(url)) << url;
    EXPECT_EQ(Log::Count("Link refused", LogLevel::Warning), 1) << url;
  }
  EXPECT_TRUE(links->Opened().empty());
}

TEST_F(LinkOpenerTest, StoreLinksNeedAPlainHttpsStorePage) {
  // A rejected page leaves the one from SetUp in force, so Resolve still turns id=x into that page
  // followed by ?id=x.
  LinkOpener::SetStoreWebPage("javascript:alert(1)");
  EXPECT_EQ(Log::Count("Store web page ignored", LogLevel::Warning), 1);
  EXPECT_EQ(LinkOpener::StoreWebPage(), kStore);
  EXPECT_EQ(LinkOpener::Resolve("market://details?id=x"), std::string(kStore) + "?id=x");
}

// A platform that cannot open the link is a failure the grown-up sees on the card.
TEST_F(LinkOpenerTest, APlatformThatCannotOpenSaysSoOnTheCard) {
  // From here on links no longer points at the current handler, so this test checks the callback
  // and the card instead.
  LinkHandler::SetCurrent(std::make_unique<FailingHandler>());
  std::vector<bool> heard;
  EXPECT_TRUE(LinkOpener::OpenURL("https://example.org", [&](bool opened) { heard.push_back(opened); }));
  ASSERT_TRUE(Answer(true));
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_EQ(Log::Count("could not open the link", LogLevel::Warning), 1);
  GrownUpGate* gate = GrownUpGate::Instance();
  EXPECT_EQ(gate->Showing(), GrownUpGate::Page::Notice);
  EXPECT_EQ(gate->noticeLabel->text, GrownUpTexts::kLinkFailed);
}

// A wrong answer ends the gate: nothing opens, the caller hears nothing, and a later right
// answer does not revive the old link.
TEST_F(LinkOpenerTest, AWrongAnswerOpensNothing) {
  int heard = 0;
  LinkOpener::OpenURL("https://example.org/a", [&](bool) { ++heard; });
  ASSERT_TRUE(Answer(false));
  EXPECT_EQ(GrownUpGate::Instance()->Showing(), GrownUpGate::Page::Hidden);
  EXPECT_FALSE(Answer(true)) << "the closed gate still took keys";
  EXPECT_TRUE(links->Opened().empty());
  EXPECT_EQ(heard, 0);
}

// Each gate asks a new question, so a watched answer does not open the next one.
TEST_F(LinkOpenerTest, EachGateAsksAFreshQuestion) {
  // Only neighbouring questions are compared, and by order: 12 and 30 after 30 and 12 counts as
  // new. The gate is never answered, so each OpenURL has to replace a question that is still
  // showing.
  GateQuestion last;
  for (int i = 0; i < 20; ++i) {
    LinkOpener::OpenURL("https://example.org");
    GateQuestion q = GrownUpGate::Instance()->Question();
    EXPECT_FALSE(q.left == last.left && q.right == last.right) << i;
    EXPECT_GE(q.Answer(), 22);
    EXPECT_LE(q.Answer(), 171);
    last = q;
  }
}

// This uses plain TEST to run without the fixture's scene, under its own suite name because
// googletest does not let TEST and TEST_F share one.
TEST(LinkOpenerWithoutScene, NoScreenMeansNoGateAndNothingOpens) {
  auto recording = std::make_unique<RecordingLinkHandler>();
  RecordingLinkHandler* links = recording.get();
  LinkHandler::SetCurrent(std::move(recording));
  EXPECT_FALSE(LinkOpener::OpenURL("https://example.org"));
  EXPECT_TRUE(links->Opened().empty());
  EXPECT_EQ(Log::Count("nothing leaves the game", LogLevel::Warning), 1);
}
}  // namespace
