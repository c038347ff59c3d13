#pragma once
#include "platform/engine/ProcessState.h"

// What a grown-up lets the game do outside itself. All on unless the grown-ups' settings say
// otherwise; a switched-off action is simply not offered (or quietly does nothing).
struct GrownUpSwitches {
  bool links = true;        // store page, web pages, feedback mail
  bool share = true;        // the share sheet
  bool invitations = true;  // the "come back" notification
  bool photos = true;       // the camera button and the album

  /// The switches in force for this run.
  static const GrownUpSwitches& Get() { return Current(); }
  /// Replaces the switches (the settings file sets them once at start).
  static void Set(const GrownUpSwitches& switches) { Current() = switches; }

 private:
  static GrownUpSwitches& Current() { return ProcessState::Get<GrownUpSwitches>(); }
};
