#include "platform/sdl/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/sdl/FontLocator.h"

SdlTextRasterizer::SdlTextRasterizer() {
  for (const char* family : {"Comfortaa", "DejaVu Sans"}) {
    regularFile_ = FontLocator::Find(family, false);
    if (regularFile_.empty()) continue;
    boldFile_ = FontLocator::Find(family, true);
    break;
  }
}

SdlTextRasterizer::SdlTextRasterizer(std::string regularFile, std::string boldFile)
    : regularFile_(std::move(regularFile)), boldFile_(std::move(boldFile)) {}

SdlTextRasterizer::~SdlTextRasterizer() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* SdlTextRasterizer::Font(int pixelHeight, bool bold) {
  auto key = std::make_pair(pixelHeight, bold);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  // A bold file where there is one; otherwise SDL_ttf emboldens the regular face.
  bool ownBold = bold && !boldFile_.empty() && boldFile_ != regularFile_;
  const std::string& file = ownBold ? boldFile_ : regularFile_;
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelHeight);
  if (font && bold && !ownBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (!font && !warned_) {
    warned_ = true;
    Log::Warning(file.empty() ? std::string("No font found (Comfortaa or DejaVu Sans): labels stay empty")
                              : "Cannot open font " + file + ": " + TTF_GetError() + "; labels stay empty");
  }
  fonts_[key] = font;
  return font;
}

std::shared_ptr<Texture> SdlTextRasterizer::Render(const std::string& utf8, int pixelHeight, int wrapWidthPixels,
                                                   bool bold) {
  TTF_Font* font = Font(std::clamp(pixelHeight, 1, 1000), bold);
  if (!font) return nullptr;
  if (utf8.empty()) return Texture::Create(1, std::max(1, TTF_FontHeight(font)));
  SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                     static_cast<Uint32>(std::max(0, wrapWidthPixels)));
  if (!text) return Texture::Create(1, std::max(1, TTF_FontHeight(font)));
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(text);
  if (!rgba) return nullptr;
  auto texture = Texture::Create(rgba->w, rgba->h, TextureFormat::RGBA32);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(texture->Data() + static_cast<size_t>(y) * texture->Stride(),
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, texture->Stride());
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return texture;
}
