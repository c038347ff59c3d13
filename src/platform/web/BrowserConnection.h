#pragma once
// Installs the browser's services in place of the recording stand-ins: links, mail and the
// picture through the page, the share sheet of the browser, the stored files kept in
// IndexedDB after every write. The invitation is not shown in the browser.
namespace BrowserConnection {
void Connect();
}  // namespace BrowserConnection
