#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/LinkHandler.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/RecordingLinkHandler.h"
#include "platform/engine/Log.h"

namespace {
constexpr const char* kStore = "https://example.org/store/apps/details";

class FailingHandler : public LinkHandler {
 public:
  bool Open(const std::string&) override { return false; }
};

class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    previousStore = LinkOpener::StoreWebPage();
    LinkOpener::SetStoreWebPage(kStore);
    auto recording = std::make_unique<RecordingLinkHandler>();
    links = recording.get();
    LinkHandler::SetCurrent(std::move(recording));
  }
  void TearDown() override {
    LinkHandler::SetCurrent(nullptr);
    if (!previousStore.empty()) LinkOpener::SetStoreWebPage(previousStore);
  }
  std::string previousStore;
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
    EXPECT_TRUE(LinkOpener::OpenURL(c.url)) << c.url;
    ASSERT_FALSE(links->Opened().empty()) << c.url;
    EXPECT_EQ(links->Opened().back(), c.opened);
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
    Log::Clear();
    EXPECT_FALSE(LinkOpener::OpenURL(url)) << url;
    EXPECT_EQ(Log::Count("Link refused", LogLevel::Warning), 1) << url;
  }
  EXPECT_TRUE(links->Opened().empty());
}

TEST_F(LinkOpenerTest, StoreLinksNeedAPlainHttpsStorePage) {
  LinkOpener::SetStoreWebPage("javascript:alert(1)");
  EXPECT_EQ(Log::Count("Store web page ignored", LogLevel::Warning), 1);
  EXPECT_EQ(LinkOpener::StoreWebPage(), kStore);
  EXPECT_EQ(LinkOpener::Resolve("market://details?id=x"), std::string(kStore) + "?id=x");
}

TEST_F(LinkOpenerTest, APlatformThatCannotOpenIsLoggedNotFatal) {
  LinkHandler::SetCurrent(std::make_unique<FailingHandler>());
  EXPECT_FALSE(LinkOpener::OpenURL("https://example.org"));
  EXPECT_EQ(Log::Count("could not open the link", LogLevel::Warning), 1);
}
}  // namespace
