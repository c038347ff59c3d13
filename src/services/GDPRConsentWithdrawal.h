#pragma once
// The withdrawal popup, opened from the settings bar: confirming takes the consent back and
// returns the game to a fresh consent popup; the cross only closes it.
#include "core/BasePanel.h"
#include "core/TopScreenMark.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

class GDPRConsentWithdrawal : public BasePanel {
  DECLARE_COMPONENT(GDPRConsentWithdrawal)
 public:
  /// Tick mark, off in the layout, shown once the withdrawal is confirmed.
  ObjectRef tick;

  void OnAgree();
  void OnCross();
  /// One second after confirming: back down to the consent popup.
  Routine OnResumeGame();

  bool HasAgreed() const { return agreed_; }

 private:
  // Once confirmed, further taps (a second agree, or the cross) would undo or repeat it.
  bool agreed_ = false;
  TopScreenMark agreedOnTop_;  // the wait's step runs only while this popup stayed on top
};
