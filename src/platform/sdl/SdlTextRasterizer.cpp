/*
 * Turns UTF-8 text into a white RGBA32 texture in which only the alpha varies. LayOut lets
 * textlayout split the text into lines and runs, answering its questions about glyphs and widths
 * through callbacks, and works out the picture's size. Measure stops there, while Render goes on
 * to draw each run by itself and merge it into one surface. All of them get fonts through Font,
 * which opens each on first use and keeps it until the destructor.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/TextLayout.h"

namespace {
// Direction and script stay set on the font, and cached fonts are shared between runs, so this
// must come before every measurement and every drawing; otherwise a run is shaped with the
// settings of the one before.
void SetDirection(TTF_Font* font, textlayout::Direction direction) {
  const bool rtl = direction == textlayout::Direction::RightToLeft;
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, rtl ? "Arab" : "Latn");
}

// All text is white: combining by the larger coverage keeps touching runs from cutting
// each other's edges.
void Stamp(SDL_Surface* target, SDL_Surface* run, int left, int top) {
  for (int y = 0; y < run->h; ++y) {
    const int ty = top + y;
    // Rows and columns outside the target are cut off, never written.
    if (ty < 0 || ty >= target->h) continue;
    const auto* from = static_cast<const uint8_t*>(run->pixels) + size_t(y) * size_t(run->pitch);
    auto* to = static_cast<uint8_t*>(target->pixels) + size_t(ty) * size_t(target->pitch);
    for (int x = 0; x < run->w; ++x) {
      const int tx = left + x;
      if (tx < 0 || tx >= target->w) continue;
      // Byte 3 is alpha only because both surfaces are RGBA32. With 200 already there and 90
      // arriving, 200 stays.
      uint8_t& alpha = to[tx * 4 + 3];
      alpha = std::max(alpha, from[x * 4 + 3]);
    }
  }
}
}  // namespace

std::vector<SdlTextRasterizer::FontFiles> SdlTextRasterizer::FindGameFonts() {
  std::vector<FontFiles> chain;
  // Each slot takes the first family installed: Arabic comes from the full Noto set or from
  // its much smaller UI set (the package recommends either).
  const std::vector<std::vector<const char*>> slots = {
      {"Comfortaa"}, {"Noto Sans Arabic", "Noto Sans Arabic UI"}, {"DejaVu Sans"}};
  // Position in the chain becomes the font index. A slot with nothing installed adds no entry, so
  // later ones move up: without the first family, the Arabic font would become index 0, the
  // primary one.
  for (const auto& families : slots) {
    for (const char* family : families) {
      FontFiles files{FontLocator::Find(family, false), FontLocator::Find(family, true)};
      if (files.regular.empty()) continue;
      chain.push_back(files);
      break;
    }
  }
  return chain;
}

SdlTextRasterizer::SdlTextRasterizer() : SdlTextRasterizer(FindGameFonts()) {}

SdlTextRasterizer::SdlTextRasterizer(std::string regularFile, std::string boldFile)
    : chain_{{std::move(regularFile), std::move(boldFile)}} {}

SdlTextRasterizer::SdlTextRasterizer(std::vector<FontFiles> chain) : chain_(std::move(chain)) {
  // Keeps index 0 and front() valid; with empty file names Font gives null, so Render and Measure
  // return nothing.
  if (chain_.empty()) chain_.push_back({});
}

SdlTextRasterizer::~SdlTextRasterizer() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

// The font stays owned by fonts_, so callers must not close it. The index must lie within chain_.
TTF_Font* SdlTextRasterizer::Font(int index, int pixelHeight, bool bold) {
  auto key = std::make_tuple(index, pixelHeight, bold);
  auto found = fonts_.find(key);
  // A null found here is a failed opening remembered, so the file is not tried again for each
  // text.
  if (found != fonts_.end()) return found->second;
  const FontFiles& files = chain_[size_t(index)];
  // A bold file where there is one; otherwise SDL_ttf emboldens the regular face.
  bool ownBold = bold && !files.bold.empty() && files.bold != files.regular;
  const std::string& file = ownBold ? files.bold : files.regular;
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelHeight);
  // The style sticks to the font object; bold is part of the key, so the regular font of this size
  // is unaffected.
  if (font && bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (!font && index == 0 && !warned_) {
    warned_ = true;
    Log::Warning(file.empty() ? std::string("No font found (Comfortaa or DejaVu Sans): labels stay empty")
                              : "Cannot open font " + file + ": " + TTF_GetError() + "; labels stay empty");
  }
  fonts_[key] = font;
  return font;
}

// The lines and the picture's size; shared by Render and Measure, so both give one size.
struct SdlTextRasterizer::Laid {
  textlayout::Paragraphs paragraphs;
  int size = 0, width = 1, height = 1, ascent = 0, lineHeight = 0;
};

std::optional<SdlTextRasterizer::Laid> SdlTextRasterizer::LayOut(const std::string& utf8, int pixelHeight,
                                                                 int wrapWidthPixels, bool bold) {
  Laid laid;
  // Heights of 0 or less become 1, and 5000 becomes 1000. Render must use this clamped size to get
  // the same fonts that were measured.
  const int size = laid.size = std::clamp(pixelHeight, 1, 1000);
  TTF_Font* primary = Font(0, size, bold);
  if (!primary) return std::nullopt;
  const int fontCount = static_cast<int>(chain_.size());
  textlayout::Fonts fonts;
  fonts.count = fontCount;
  // Both callbacks capture locals by reference, so they are valid only during this call.
  fonts.provides = [&](int f, uint32_t c) {
    TTF_Font* font = Font(f, size, bold);
    return font && TTF_GlyphIsProvided32(font, c) != 0;
  };
  fonts.measure = [&](int f, const std::string& text, textlayout::Direction direction) {
    TTF_Font* font = Font(f, size, bold);
    int w = 0;
    if (!font) return 0;
    SetDirection(font, direction);
    TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
    return w;
  };
  laid.paragraphs = textlayout::Layout(utf8, std::max(0, wrapWidthPixels), fonts);

  // One line height for the whole text: the tallest of the fonts it uses. A fallback's
  // height is capped: Arabic fonts reserve room for rare stacked marks (twice the letter
  // height), which would space ordinary lines far apart.
  int ascent = TTF_FontAscent(primary), descent = TTF_FontDescent(primary);
  const int skip = TTF_FontLineSkip(primary);
  for (const auto& line : laid.paragraphs.lines) {
    laid.width = std::max(laid.width, line.width);
    for (const auto& run : line.runs) {
      if (run.font == 0) continue;
      TTF_Font* font = Font(run.font, size, bold);
      // At size 40 the caps are 42 and -20: a fallback with 60 and -30 counts as 42 and -20,
      // giving at least 62 per line.
      ascent = std::max(ascent, std::min(TTF_FontAscent(font), size * 21 / 20));
      descent = std::min(descent, std::max(TTF_FontDescent(font), -size / 2));
    }
  }
  laid.ascent = ascent;
  laid.lineHeight = std::max(skip, ascent - descent);
  // Width and height are at least 1, so even empty text yields a surface that can be created.
  laid.height = std::max(1, laid.lineHeight * int(laid.paragraphs.lines.size()));
  return laid;
}

std::optional<std::pair<int, int>> SdlTextRasterizer::Measure(const std::string& utf8, int pixelHeight,
                                                              int wrapWidthPixels, bool bold) {
  std::optional<Laid> laid = LayOut(utf8, pixelHeight, wrapWidthPixels, bold);
  if (!laid) return std::nullopt;
  return std::make_pair(laid->width, laid->height);
}

std::shared_ptr<Texture> SdlTextRasterizer::Render(const std::string& utf8, int pixelHeight, int wrapWidthPixels,
                                                   bool bold) {
  std::optional<Laid> laidOut = LayOut(utf8, pixelHeight, wrapWidthPixels, bold);
  if (!laidOut) return nullptr;
  const textlayout::Paragraphs& laid = laidOut->paragraphs;
  const int size = laidOut->size, width = laidOut->width, height = laidOut->height;
  const int ascent = laidOut->ascent, lineHeight = laidOut->lineHeight;
  // Counted on every Render, but logged once per character for this rasterizer's lifetime. Measure
  // does neither.
  for (uint32_t c : laid.missing) {
    ++missingCount_;
    if (std::find(reported_.begin(), reported_.end(), c) != reported_.end()) continue;
    reported_.push_back(c);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", c);
    Log::Warning(std::string("No installed font draws ") + code + "; it is left out of the text");
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!target) return nullptr;
  // Stamp writes alpha alone, so the white of the letters comes from this fill.
  SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
  const bool alignRight = laid.direction == textlayout::Direction::RightToLeft;
  for (size_t i = 0; i < laid.lines.size(); ++i) {
    const auto& line = laid.lines[i];
    // In a picture 300 wide, a right-to-left line of 220 starts at 80.
    const int left = alignRight ? width - line.width : 0;
    for (const auto& run : line.runs) {
      if (run.utf8.find_first_not_of(' ') == std::string::npos) continue;
      TTF_Font* font = Font(run.font, size, bold);
      SetDirection(font, run.direction);
      SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
      if (!drawn) continue;
      // SDL_ttf's blended surfaces are ARGB8888; Stamp needs alpha in byte 3.
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(drawn);
      if (!rgba) continue;
      // Puts every font on one baseline. With ascent 42, a font of ascent 38 starts 4 rows down,
      // and a capped one of 60 starts at -18, where Stamp cuts what sticks out above the first
      // line.
      Stamp(target, rgba, left + run.x, int(i) * lineHeight + ascent - TTF_FontAscent(font));
      SDL_FreeSurface(rgba);
    }
  }
  auto texture = Texture::Create(target->w, target->h, TextureFormat::RGBA32);
  // Copied row by row because the surface's pitch and the texture's stride may differ.
  for (int y = 0; y < target->h; ++y)
    std::memcpy(texture->Data() + static_cast<size_t>(y) * texture->Stride(),
                static_cast<const uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch,
                texture->Stride());
  SDL_FreeSurface(target);
  return texture;
}
