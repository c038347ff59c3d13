#pragma once
// Share: photographs the screen as drawn, writes it as "Zestora.png" into the data folder
// and hands it with a subject and an invitation to the share sheet.
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Routine.h"

class NativeShareTest : public Singleton<NativeShareTest> {
  DECLARE_COMPONENT(NativeShareTest)
 public:
  static constexpr const char* SHARE_FILE = "Zestora.png";
  static constexpr const char* SHARE_SUBJECT = "Zestora";

  /// The invitation text: a line, a line break and the store listing's web link.
  static std::string ShareMessage();

  Routine TakeSSAndShare();
  /// Starts a share on this instance; for binding to a control.
  void OnShare();
  /// Shares whose picture is still being encoded or written.
  int Writing() const { return writing_; }

 private:
  int writing_ = 0;
};
