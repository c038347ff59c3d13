/*
 * Answers the game's requests to open, mail and copy through the page. Open sorts by the text it
 * gets: links go to a new tab, existing files become downloads. ComposeMail uses both routes, the
 * attachment first and then a mailto: tab, and stops at the first that fails.
 */
#include "platform/web/BrowserServices.h"

#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/web/BrowserPage.h"

namespace {
// Enough of RFC 3986 for a mailto: query: everything but the unreserved set as %XX.
std::string Escaped(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Works byte by byte; unsigned keeps bytes above 127 from turning negative, which isalnum and
  // the kHex index could not take. A space (0x20) becomes %20, and a two-byte UTF-8 letter becomes
  // two %XX groups.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}
// The leading slash decides for paths that contain a colon: "/persist/a:b.png" is a file. An empty
// text has no colon, so it counts as a file too.
bool IsLink(const std::string& text) { return text.find(':') != std::string::npos && text[0] != '/'; }
}  // namespace

bool BrowserServices::Open(const std::string& fileOrLink) {
  if (IsLink(fileOrLink)) return BrowserPage::OpenInNewTab(fileOrLink);
  // With an error code, a failed lookup gives false instead of throwing.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(fileOrLink, ignored)) {
    Log::Warning("Browser: " + fileOrLink + " is no file the page can offer");
    return false;
  }
  return BrowserPage::Download(fileOrLink, std::filesystem::path(fileOrLink).filename().string());
}

// A page cannot attach a file to a mail: the picture comes as a download beside it.
DesktopServices::MailResult BrowserServices::ComposeMail(const std::string& subject, const std::string& body,
                                                         const std::string& attachment) {
  if (!attachment.empty() && !Open(attachment)) return MailResult::Failed;
  if (!BrowserPage::OpenInNewTab("mailto:?subject=" + Escaped(subject) + "&body=" + Escaped(body)))
    return MailResult::Failed;
  // With nothing to attach the mail lacks nothing, so it counts as Attached.
  return attachment.empty() ? MailResult::Attached : MailResult::WithoutAttachment;
}

bool BrowserServices::CopyText(const std::string& text) { return BrowserPage::CopyText(text); }

std::string BrowserServices::PicturesFolder() { return BrowserFolders::kPictures; }

bool BrowserLinkHandler::Open(const std::string& url) {
  bool opened = BrowserPage::OpenInNewTab(url);
  if (!opened) Log::Warning("Browser: the new tab for " + url + " was refused (a pop-up blocker?)");
  return opened;
}
