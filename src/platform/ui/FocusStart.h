#pragma once
// Marks a screen's or a popup's main action (Agree, Play, a shelf's first tile, Next): when
// it comes into view on top, keyboard and controller focus starts on it. RequestFocus sends
// focus back to it once more (the grown-ups' card after each typed digit).
#include "platform/engine/Component.h"

class FocusStart : public Component {
  DECLARE_COMPONENT(FocusStart)
 public:
  void RequestFocus() { requested_ = true; }
  /// Whether focus was asked back here since the last call.
  bool TakeRequest() {
    bool asked = requested_;
    requested_ = false;
    return asked;
  }

 private:
  bool requested_ = false;
};
