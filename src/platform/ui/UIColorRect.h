#pragma once
// A solid fill over the widget's rect: backdrops, dimmers and flashes.
#include "platform/ui/UIWidget.h"

class UIColorRect : public UIWidget {
  DECLARE_COMPONENT(UIColorRect)
 public:
  void Draw(Canvas& canvas, float inheritedAlpha) override;
};
