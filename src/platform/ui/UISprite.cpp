/*
 * Draws a picture looked up by name and reloads it only when the name changes. Drawing and sizing
 * both go through Resolve, so assigning spriteName directly also takes effect at the next use.
 */
#include "platform/ui/UISprite.h"

#include "platform/engine/Resources.h"

void UISprite::Resolve() {
  if (resolved_ && loadedName_ == spriteName) return;
  // Recorded whatever the load returns, so a name that yields no picture is not tried again until
  // it changes.
  resolved_ = true;
  loadedName_ = spriteName;
  texture_ = spriteName.empty() ? nullptr : Resources::LoadTexture(kFolder + spriteName);
}

std::shared_ptr<Texture> UISprite::SpriteTexture() {
  Resolve();
  return texture_;
}

void UISprite::MakePixelPerfect() {
  if (auto t = SpriteTexture()) {
    width = t->NativeWidth();
    height = t->NativeHeight();
  }
}

void UISprite::Draw(Canvas& canvas, float inheritedAlpha) {
  auto t = SpriteTexture();
  if (!t) return;
  Color tint = color;
  tint.a *= inheritedAlpha;
  Affine2D m = WorldMatrix();
  Rect local = LocalRect(), whole{0, 0, 1, 1};
  canvas.DrawTexture(raster_.Pick(t, m, local, whole, canvas, gameObject()), m, local, whole, tint);
}

void UISprite::VisitHandles(HandleVisitor& visit) { UIWidget::VisitHandles(visit); }
