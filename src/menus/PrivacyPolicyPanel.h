#pragma once
// The privacy policy: a page of text for the parent and an OK button.
#include "core/BasePanel.h"

class PrivacyPolicyPanel : public BasePanel {
  DECLARE_COMPONENT(PrivacyPolicyPanel)
 public:
  void OnOkButtonClicked();
};
