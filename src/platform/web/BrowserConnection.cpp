/*
 * Puts the browser's versions of the desktop services, link opener and share sheet in place, and
 * has SafeFile save through the page.
 */
#include "platform/web/BrowserConnection.h"

#include <memory>

#include "platform/device/DesktopServices.h"
#include "platform/device/LinkHandler.h"
#include "platform/device/ShareSheet.h"
#include "platform/engine/SafeFile.h"
#include "platform/web/BrowserPage.h"
#include "platform/web/BrowserServices.h"
#include "platform/web/BrowserShareSheet.h"

namespace BrowserConnection {
void Connect() {
  DesktopServices::SetCurrent(std::make_unique<BrowserServices>());
  LinkHandler::SetCurrent(std::make_unique<BrowserLinkHandler>());
  ShareSheet::SetSheet(BrowserShareSheet::Fill);
  // Only the function is handed over here; no save runs until SafeFile calls it.
  SafeFile::SetStorageFlush(BrowserPage::Persist);
}
}  // namespace BrowserConnection
