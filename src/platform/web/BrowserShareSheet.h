#pragma once
// The browser's share sheet, on the grown-ups' card once the gate is answered: the picture as
// a download, and the browser's own share sheet where it has one that takes pictures. Each
// action says on the sheet whether it worked.
#include "platform/device/ShareRequest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class UILabel;

class BrowserShareSheet : public Component {
  DECLARE_COMPONENT(BrowserShareSheet)
 public:
  ShareRequest request;
  Ref<UILabel> status;

  /// Puts the sheet for `request` on `page` (built there the first time).
  static void Fill(GameObject* page, const ShareRequest& request);

  void OnDownload();
  void OnShare();

 private:
  void Say(bool worked, const char* workedText, const char* failedText);
};
