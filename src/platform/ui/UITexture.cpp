/*
 * Draws the part of a picture selected by uvRect over the widget's rect, and does nothing while no
 * picture is set.
 */
#include "platform/ui/UITexture.h"

#include "platform/engine/Resources.h"

void UITexture::SetPicture(const std::string& path) { mainTexture = Resources::LoadTexture(path); }

void UITexture::MakePixelPerfect() {
  if (!mainTexture) return;
  width = mainTexture->NativeWidth();
  height = mainTexture->NativeHeight();
}

void UITexture::Draw(Canvas& canvas, float inheritedAlpha) {
  if (!mainTexture) return;
  // The inherited alpha goes into a copy; multiplying `color` itself would fade the widget further
  // with every draw.
  Color tint = color;
  tint.a *= inheritedAlpha;
  Affine2D m = WorldMatrix();
  Rect local = LocalRect();
  canvas.DrawTexture(raster_.Pick(mainTexture, m, local, uvRect, canvas, gameObject()), m, local, uvRect, tint);
}

void UITexture::VisitHandles(HandleVisitor& visit) { UIWidget::VisitHandles(visit); }
