#pragma once
// Hands a picture and its texts to whoever the player shares with. On the desktop that is a
// small sheet for grown-ups, behind the grown-up gate.
#include "platform/device/ShareRequest.h"

class GameObject;

class ShareSheet {
 public:
  /// Refuses (false, one error line) when the file does not exist or the authority is empty;
  /// false, quietly, when the grown-ups switched sharing off. Otherwise asks the gate and
  /// shows the sheet once it is answered.
  static bool Share(const ShareRequest& request);

  /// What the sheet on the answered gate's page holds; the desktop's (DesktopShareSheet) unless
  /// a backend installs its own (nullptr: the desktop's again).
  using Filler = void (*)(GameObject* page, const ShareRequest& request);
  static void SetSheet(Filler fill);
};
