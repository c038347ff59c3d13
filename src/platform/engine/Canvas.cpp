#include "platform/engine/Canvas.h"

namespace {
std::unique_ptr<TextRasterizer> rasterizer;
}

TextRasterizer* TextRasterizer::Current() { return rasterizer.get(); }
void TextRasterizer::SetCurrent(std::unique_ptr<TextRasterizer> r) { rasterizer = std::move(r); }
