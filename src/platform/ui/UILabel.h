#pragma once
// A text widget: rendered by the backend's TextRasterizer at the screen's pixel scale, centred
// in the widget and tinted by its colour. The picture is rebuilt only when what shapes it
// changes (text, size, weight, wrap width, pixel scale).
#include <memory>
#include <string>

#include "platform/engine/Texture.h"
#include "platform/ui/UIWidget.h"

class UILabel : public UIWidget {
  DECLARE_COMPONENT(UILabel)
 public:
  std::string text;
  /// Letter height in virtual units.
  float fontSize = 32;
  bool bold = false;
  /// Wraps at the widget's width.
  bool wrap = true;
  /// When above 0: a text taller than this (or a word wider than the widget) is drawn
  /// smaller, down to minFontSize, so a long translation still fits its place.
  float maxHeight = 0;
  float minFontSize = 16;

  /// The rendered text (rebuilt if due), or nullptr without text or a rasterizer.
  std::shared_ptr<Texture> TextTexture();
  /// Size of the rendered text in virtual units ((0,0) when nothing is rendered).
  Vector2 PrintedSize();
  /// The letter height the text is drawn at (fontSize unless it had to shrink).
  float PrintedFontSize();
  void Draw(Canvas& canvas, float inheritedAlpha) override;

 private:
  struct Key {
    std::string text;
    int pixelHeight = 0, wrapPixels = 0, maxHeightPixels = 0, minPixelHeight = 0;
    bool bold = false;
    bool operator==(const Key&) const = default;
  };
  bool rendered_ = false;
  Key renderedKey_;
  float renderedScale_ = 1;
  int printedPixelHeight_ = 0;
  std::shared_ptr<Texture> texture_;
};
