#include "platform/ui/UILabel.h"

#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

std::shared_ptr<Texture> UILabel::TextTexture() {
  float ppu = Screen::PixelsPerUnit();
  Key key{text, int(std::lround(fontSize * ppu)), wrap ? int(std::lround(width * ppu)) : 0, bold};
  if (rendered_ && key == renderedKey_) return texture_;
  rendered_ = true;
  renderedKey_ = key;
  renderedScale_ = ppu;
  texture_ = nullptr;
  if (text.empty() || key.pixelHeight <= 0) return texture_;
  TextRasterizer* rasterizer = TextRasterizer::Current();
  if (!rasterizer) {
    static bool warned = false;  // the missing backend is one fault, not one per label
    if (!warned) Log::Warning("Labels show no text: no text rasterizer is installed");
    warned = true;
    return texture_;
  }
  texture_ = rasterizer->Render(text, key.pixelHeight, key.wrapPixels, bold);
  return texture_;
}

Vector2 UILabel::PrintedSize() {
  auto t = TextTexture();
  if (!t) return {0, 0};
  return {t->Width() / renderedScale_, t->Height() / renderedScale_};
}

void UILabel::Draw(Canvas& canvas, float inheritedAlpha) {
  auto t = TextTexture();
  if (!t) return;
  Vector2 size = PrintedSize();
  Rect box = LocalRect();
  Rect r{box.x + (box.width - size.x) * 0.5f, box.y + (box.height - size.y) * 0.5f, size.x, size.y};
  Color tint = color;
  tint.a *= inheritedAlpha;
  canvas.DrawTexture(*t, WorldMatrix(), r, {0, 0, 1, 1}, tint);
}
