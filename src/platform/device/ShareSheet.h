#pragma once
// Hands a picture and its texts to whoever the player shares with. On the desktop that is a
// small sheet for grown-ups, behind the grown-up gate.
#include "platform/device/ShareRequest.h"

class ShareSheet {
 public:
  /// Refuses (false, one error line) when the file does not exist or the authority is empty;
  /// false, quietly, when the grown-ups switched sharing off. Otherwise asks the gate and
  /// shows the sheet once it is answered.
  static bool Share(const ShareRequest& request);
};
