/*
 * Turns a label's text into a texture and draws it centred in the widget's box. TextTexture is the
 * one place that rasterizes: it keeps the last result with the key that made it, and PrintedSize,
 * PrintedFontSize and Draw call it first, so whichever runs first after a change pays for the
 * redraw. Sizes are worked out in pixels and divided by the scale of that render on the way out.
 */
#include "platform/ui/UILabel.h"

#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"

namespace {
// The missing backend is one fault of the run, not one per label.
struct NoRasterizerWarned {
  bool warned = false;
};
}  // namespace

std::shared_ptr<Texture> UILabel::TextTexture() {
  float ppu = Screen::PixelsPerUnit();
  // Whole pixels are compared, so at 1.5 pixels per unit font sizes 32 and 32.2 both give 48 and
  // keep the texture.
  Key key{text, int(std::lround(fontSize * ppu)), wrap ? int(std::lround(width * ppu)) : 0,
          maxHeight > 0 ? int(std::lround(maxHeight * ppu)) : 0, int(std::lround(minFontSize * ppu)), bold};
  if (rendered_ && key == renderedKey_) return texture_;
  // A null result is kept as well: nothing is tried again until the key changes.
  rendered_ = true;
  renderedKey_ = key;
  renderedScale_ = ppu;
  texture_ = nullptr;
  printedPixelHeight_ = key.pixelHeight;
  if (text.empty() || key.pixelHeight <= 0) return texture_;
  TextRasterizer* rasterizer = TextRasterizer::Current();
  if (!rasterizer) {
    bool& warned = ProcessState::Get<NoRasterizerWarned>().warned;
    if (!warned) Log::Warning("Labels show no text: no text rasterizer is installed");
    warned = true;
    return texture_;
  }
  // Shrinks in small steps until the text fits: wrapping alone could leave it too tall.
  const int widthPixels = int(std::lround(width * ppu));
  auto tooBig = [&](int w, int h) { return h > key.maxHeightPixels || (widthPixels > 0 && w > widthPixels); };
  // Truncation takes off at least one pixel a step, 40 then 37 then 34, and the minimum ends the
  // loops even if the text is still too big.
  auto shrink = [&] { printedPixelHeight_ = std::max(key.minPixelHeight, int(printedPixelHeight_ * 0.94f)); };
  // Where the sizes can be had without drawing, only the size that fits is drawn.
  if (key.maxHeightPixels > 0) {
    for (auto size = rasterizer->Measure(text, printedPixelHeight_, key.wrapPixels, bold);
         size && tooBig(size->first, size->second) && printedPixelHeight_ > key.minPixelHeight;
         size = rasterizer->Measure(text, printedPixelHeight_, key.wrapPixels, bold))
      shrink();
  }
  texture_ = rasterizer->Render(text, printedPixelHeight_, key.wrapPixels, bold);
  while (key.maxHeightPixels > 0 && texture_ && tooBig(texture_->Width(), texture_->Height()) &&
         printedPixelHeight_ > key.minPixelHeight) {
    shrink();
    texture_ = rasterizer->Render(text, printedPixelHeight_, key.wrapPixels, bold);
  }
  return texture_;
}

Vector2 UILabel::PrintedSize() {
  auto t = TextTexture();
  if (!t) return {0, 0};
  return {t->Width() / renderedScale_, t->Height() / renderedScale_};
}

float UILabel::PrintedFontSize() {
  TextTexture();
  return printedPixelHeight_ / renderedScale_;
}

void UILabel::Draw(Canvas& canvas, float inheritedAlpha) {
  auto t = TextTexture();
  if (!t) return;
  Vector2 size = PrintedSize();
  Rect box = LocalRect();
  // A 120-wide text in a box from -100 to 100 starts at -60.
  Rect r{box.x + (box.width - size.x) * 0.5f, box.y + (box.height - size.y) * 0.5f, size.x, size.y};
  Color tint = color;
  tint.a *= inheritedAlpha;
  canvas.DrawTexture(*t, WorldMatrix(), r, {0, 0, 1, 1}, tint);
}

void UILabel::VisitHandles(HandleVisitor& visit) { UIWidget::VisitHandles(visit); }
