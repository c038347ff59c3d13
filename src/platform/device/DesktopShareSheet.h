#pragma once
// The desktop's share sheet, on the grown-ups' card once the gate is answered: attach the
// picture to a new mail (with the share's subject and message), open the folder that holds
// it, or copy its path. Each action says on the sheet whether it worked; mail and folder wait
// for their helper off the frame thread, and one that fails or does not answer in time is a
// failure. A mail program that cannot take the picture is told, and the folder offered.
#include <string>

#include "platform/device/ShareRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class UILabel;

class DesktopShareSheet : public Component {
  DECLARE_COMPONENT(DesktopShareSheet)
 public:
  ShareRequest request;
  Ref<UILabel> status;

  /// Puts the sheet for `request` on `page` (built there the first time).
  static DesktopShareSheet* Fill(GameObject* page, const ShareRequest& request);

  void OnMail();
  void OnFolder();
  void OnCopy();

 private:
  void Say(bool worked, const char* workedText, const char* failedText);
  bool Busy();
};
