/*
 * Holds the one installed text rasterizer. SetCurrent destroys the previous one, so a pointer from
 * Current must not be kept across it.
 */
#include "platform/engine/Canvas.h"

#include "platform/engine/ProcessState.h"

namespace {
struct InstalledRasterizer {
  std::unique_ptr<TextRasterizer> rasterizer;
};
std::unique_ptr<TextRasterizer>& Installed() { return ProcessState::Get<InstalledRasterizer>().rasterizer; }
}  // namespace

TextRasterizer* TextRasterizer::Current() { return Installed().get(); }
void TextRasterizer::SetCurrent(std::unique_ptr<TextRasterizer> r) { Installed() = std::move(r); }
