/*
 * Detects a screen change by comparing two readings of the navigation's change count, one stored
 * by Now and one read at the check.
 */
#include "core/TopScreenMark.h"

#include "core/GameNavigationController.h"
#include "platform/engine/Log.h"

TopScreenMark TopScreenMark::Now() {
  TopScreenMark mark;
  if (GameNavigationController* nav = GameNavigationController::Instance()) {
    mark.changes_ = nav->StackChanges();
    mark.taken_ = true;
  }
  return mark;
}

bool TopScreenMark::StillOnTop() const {
  GameNavigationController* nav = GameNavigationController::Instance();
  // A default mark holds count 0, which could equal a real count, so taken_ must be checked too.
  return taken_ && nav && nav->StackChanges() == changes_;
}

bool TopScreenMark::StillOnTopFor(const std::string& step) const {
  if (StillOnTop()) return true;
  Log::Info(step + " dropped: its screen is no longer the one on top");
  return false;
}
