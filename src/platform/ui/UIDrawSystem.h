#pragma once
// Draws the frame: clears, then every enabled widget on an active object in UIOrder, with the
// clip windows of clipping panels pushed around their widgets.
#include <vector>

#include "platform/engine/Canvas.h"
#include "platform/engine/FrameSystem.h"
#include "platform/ui/UIOrder.h"

class UIWidget;

class UIDrawSystem : public FrameSystem {
 public:
  explicit UIDrawSystem(Canvas* canvas = nullptr) : canvas_(canvas) {}
  void SetCanvas(Canvas* canvas) { canvas_ = canvas; }
  Canvas* GetCanvas() const { return canvas_; }

  /// What the frame is cleared to.
  Color background{0, 0, 0, 1};

  void OnDraw(Scene& scene) override;
  /// The widgets in the order they are drawn (also those a clip or zero alpha hides).
  std::vector<const UIWidget*> DrawOrder(Scene& scene);

 private:
  Canvas* canvas_;
  UIOrder order_;
};
