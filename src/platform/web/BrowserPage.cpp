/*
 * Carries the game's requests into the page: the EM_JS bodies run as JavaScript, and the
 * BrowserPage functions hand them C strings and turn their 1 or 0 into a bool. The strings are
 * decoded before each call returns, so they need to live no longer than that. Sharing, copying and
 * saving finish later in the browser; a true from the first two means the request was made, not
 * that it succeeded.
 */
#include "platform/web/BrowserPage.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, zestora_open_tab, (const char* url), {
  // A blocked pop-up comes back as null; the new tab gets no hold on the game's page.
  var opened = window.open(UTF8ToString(url), "_blank");
  if (!opened) return 0;
  opened.opener = null;
  return 1;
});

EM_JS(int, zestora_download, (const char* path, const char* name), {
  try {
    // Throws when the file cannot be read, which the catch below turns into 0.
    var bytes = FS.readFile(UTF8ToString(path));
    var blob = new Blob([bytes], {type: "image/png"});
    var link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The browser may still be reading the blob after click() returns, so its URL is released a
    // minute later; without the release the bytes would stay in memory.
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    return 1;
  } catch (e) {
    console.warn("Download: " + e);
    return 0;
  }
});

EM_JS(int, zestora_can_share_files, (), {
  try {
    // canShare answers for the data it is given, so a one-byte PNG is tried: a browser that shares
    // only text or links gives 0.
    var probe = new File([new Uint8Array(1)], "probe.png", {type: "image/png"});
    return navigator.canShare && navigator.share && navigator.canShare({files: [probe]}) ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, zestora_share_file, (const char* path, const char* title, const char* text), {
  try {
    var name = UTF8ToString(path).split("/").pop();
    var file = new File([FS.readFile(UTF8ToString(path))], name, {type: "image/png"});
    // A missing navigator.share throws at once and gives 0; a refusal or a cancelled sheet arrives
    // later, after 1 was returned, and is only logged.
    navigator.share({files: [file], title: UTF8ToString(title), text: UTF8ToString(text)})
      .catch(function(e) { console.warn("Share sheet: " + e); });
    return 1;
  } catch (e) {
    console.warn("Share sheet: " + e);
    return 0;
  }
});

EM_JS(int, zestora_copy_text, (const char* text), {
  if (!navigator.clipboard) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch(function(e) { console.warn("Clipboard: " + e); });
  return 1;
});

EM_JS(void, zestora_persist, (), {
  var state = Module.zestoraPersist || (Module.zestoraPersist = {running: false, again: false, saved: 0, failed: 0});
  if (state.running) { state.again = true; return; }
  state.running = true;
  FS.syncfs(false, function done(error) {
    // A failed save also ends up here, so it cannot leave running set and block later ones.
    if (error) { state.failed++; console.warn("Storage: the browser did not keep the game's files: " + error); }
    else state.saved++;
    // running stays true during the follow-up save. Three requests during one save set the same
    // flag and cost one more save, not three.
    if (state.again) { state.again = false; FS.syncfs(false, done); return; }
    state.running = false;
  });
});

// Counts successful saves only, and is 0 before the first request.
EM_JS(int, zestora_persisted_count, (), {
  return Module.zestoraPersist ? Module.zestoraPersist.saved : 0;
});
// clang-format on

namespace BrowserPage {
bool OpenInNewTab(const std::string& url) { return zestora_open_tab(url.c_str()) != 0; }
bool Download(const std::string& path, const std::string& name) { return zestora_download(path.c_str(), name.c_str()) != 0; }
bool CanShareFiles() { return zestora_can_share_files() != 0; }
bool ShareFile(const std::string& path, const std::string& title, const std::string& text) {
  return zestora_share_file(path.c_str(), title.c_str(), text.c_str()) != 0;
}
bool CopyText(const std::string& text) { return zestora_copy_text(text.c_str()) != 0; }
void Persist() { zestora_persist(); }
int PersistedCount() { return zestora_persisted_count(); }
}  // namespace BrowserPage
