#pragma once
// A step the game schedules to move on later (the eating screen after Next, the main menu
// after the consent, the gallery photo after the flash, the share sheet once its file is
// written) belongs to the screen that was on top when it was asked for. The mark is taken
// then; once anything was pushed or popped since, that screen is no longer the one on top and
// the step is dropped, so the back key in between never finds a half-made screen.
#include <cstdint>
#include <string>

class TopScreenMark {
 public:
  /// The navigation as it stands now.
  static TopScreenMark Now();
  /// True while nothing was pushed or popped since the mark was taken. A mark never taken
  /// (or taken without a navigation) never holds.
  bool StillOnTop() const;
  /// StillOnTop, and when not, one info line saying that `step` was dropped.
  bool StillOnTopFor(const std::string& step) const;

 private:
  uint64_t changes_ = 0;
  bool taken_ = false;
};
