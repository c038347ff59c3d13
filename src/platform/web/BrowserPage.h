#pragma once
// The few things the game asks of the page around it, in the page's own script.
#include <string>

namespace BrowserPage {
/// Opens `url` in a new tab; false when the browser refused (a blocked pop-up).
bool OpenInNewTab(const std::string& url);
/// Offers the file at `path` (in the game's file system) to the player as a download named
/// `name`; false when it cannot be read.
bool Download(const std::string& path, const std::string& name);
/// Whether the browser has a share sheet that takes pictures (navigator.share with files).
bool CanShareFiles();
/// Hands the file to the browser's share sheet; false when it cannot be read or there is none.
bool ShareFile(const std::string& path, const std::string& title, const std::string& text);
/// Puts `text` on the clipboard (the browser may ask the player first).
bool CopyText(const std::string& text);
/// Takes what was written under /persist to the browser's storage (IndexedDB). Writes made
/// while a save runs are taken by one more save after it.
void Persist();
/// Saves taken to storage so far, and saves that failed (for the log and the tests).
int PersistedCount();
}  // namespace BrowserPage
