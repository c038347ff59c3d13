#pragma once
// Whatever actually hands a link to the desktop (or the phone). LinkOpener checks the link
// first; a handler only opens. The game starts with the recording handler, so tests and
// headless runs never start a browser; the windowed app installs the real one.
#include <memory>
#include <string>

class LinkHandler {
 public:
  virtual ~LinkHandler() = default;
  /// Opens a link LinkOpener has already checked; false when the platform could not.
  virtual bool Open(const std::string& url) = 0;

  static LinkHandler& Current();
  /// Installs the handler (nullptr: back to a fresh recording handler).
  static void SetCurrent(std::unique_ptr<LinkHandler> handler);
};
