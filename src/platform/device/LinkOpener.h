#pragma once
// Opens the few kinds of link the game has: its store page, web pages and the feedback
// e-mail. Anything else is refused with a log line, so a link can never start a program.
// A link only reaches the desktop after a grown-up has answered the gate.
#include <functional>
#include <string>

class LinkOpener {
 public:
  /// Checks `url`, asks the grown-up gate and, once it is answered, hands the link to the
  /// current LinkHandler (off the frame thread when it waits for a helper); `done` then hears,
  /// on the frame thread, whether the platform opened it (a failure or a helper that did not
  /// answer in time is also shown on the gate's card). A "market://details?..." link is sent to the store's web page
  /// instead (desktops have no store app). False when refused, switched off by a grown-up or
  /// when no gate can be shown: then nothing is opened and `done` is never called.
  static bool OpenURL(const std::string& url, std::function<void(bool opened)> done = {});
  /// The link that would be opened for `url`, or empty when it is refused.
  static std::string Resolve(const std::string& url);
  /// The store's web page that "market://details?" links go to (the scene sets the game's);
  /// with none set they are refused.
  static void SetStoreWebPage(const std::string& httpsLink);
  static const std::string& StoreWebPage();
};
