/*
 * Fills the widget's rectangle with its colour, whose alpha is scaled by the inherited one.
 */
#include "platform/ui/UIColorRect.h"

void UIColorRect::Draw(Canvas& canvas, float inheritedAlpha) {
  Color c = color;
  c.a *= inheritedAlpha;
  canvas.FillRect(WorldMatrix(), LocalRect(), c);
}

void UIColorRect::VisitHandles(HandleVisitor& visit) { UIWidget::VisitHandles(visit); }
