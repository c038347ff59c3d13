#pragma once
// The browser's side of what the game asks of the system it runs on: links and mail open in
// a new tab (after the grown-up gate, as everywhere), a picture is offered as a download,
// text goes to the clipboard; the pictures folder lives in the page's stored files.
#include "platform/device/DesktopServices.h"
#include "platform/device/LinkHandler.h"

class BrowserServices : public DesktopServices {
 public:
  bool Open(const std::string& fileOrLink) override;
  /// A page's mail cannot carry the picture: it downloads beside the mailto: tab.
  MailResult ComposeMail(const std::string& subject, const std::string& body, const std::string& attachment) override;
  bool CopyText(const std::string& text) override;
  std::string PicturesFolder() override;
};

class BrowserLinkHandler : public LinkHandler {
 public:
  bool Open(const std::string& url) override;
};

namespace BrowserFolders {
/// Kept in the browser's storage (IndexedDB) across visits.
inline constexpr const char* kStored = "/persist";
inline constexpr const char* kData = "/persist/data";
inline constexpr const char* kPictures = "/persist/Pictures";
}  // namespace BrowserFolders
