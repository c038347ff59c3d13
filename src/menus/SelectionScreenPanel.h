#pragma once
// The panel of the selection screen state. Nothing in the game pushes it; it has no
// behaviour of its own beyond being a registered screen.
#include "core/BasePanel.h"

class SelectionScreenPanel : public BasePanel {
  DECLARE_COMPONENT(SelectionScreenPanel)
};

inline void SelectionScreenPanel::VisitHandles(HandleVisitor& visit) { BasePanel::VisitHandles(visit); }
