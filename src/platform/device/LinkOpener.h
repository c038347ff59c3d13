#pragma once
// Opens the few kinds of link the game has: its store page, web pages and the feedback
// e-mail. Anything else is refused with a log line, so a link can never start a program.
#include <string>

class LinkOpener {
 public:
  /// Checks `url` and hands it to the current LinkHandler. A "market://details?..." link is
  /// sent to the store's web page instead (desktops have no store app). False when refused
  /// or when the platform could not open it.
  static bool OpenURL(const std::string& url);
  /// The link that would be opened for `url`, or empty when it is refused.
  static std::string Resolve(const std::string& url);
  /// The store's web page that "market://details?" links go to (the scene sets the game's);
  /// with none set they are refused.
  static void SetStoreWebPage(const std::string& httpsLink);
  static const std::string& StoreWebPage();
};
