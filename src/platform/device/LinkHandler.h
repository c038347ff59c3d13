#pragma once
// Whatever actually hands a link to the desktop (or the phone). LinkOpener checks the link
// first; a handler only opens. The game starts with the recording handler, so tests and
// headless runs never start a browser; the windowed app installs the real one.
#include <memory>
#include <string>

class LinkHandler {
 public:
  virtual ~LinkHandler() = default;
  /// Opens a link LinkOpener has already checked; true only when the platform said it did.
  virtual bool Open(const std::string& url) = 0;
  /// Whether Open answers at once; otherwise it waits for a helper program and is called off
  /// the frame thread (HelperJob).
  virtual bool AnswersAtOnce() const { return true; }

  static LinkHandler& Current();
  /// The installed handler, for a job that may outlive its replacement.
  static std::shared_ptr<LinkHandler> Shared();
  /// Installs the handler (nullptr: back to a fresh recording handler).
  static void SetCurrent(std::unique_ptr<LinkHandler> handler);
};
