#pragma once
// Marks a screen's or a popup's main action (Agree, Play, a shelf's first tile, Next): when
// it comes into view on top, keyboard and controller focus starts on it.
#include "platform/engine/Component.h"

class FocusStart : public Component {
  DECLARE_COMPONENT(FocusStart)
};
