#include "platform/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/sdl/PngEncoder.h"
#include "platform/sdl/SvgSize.h"

namespace {
bool EndsWithSvg(const std::string& file) {
  if (file.size() < 4) return false;
  std::string ext = file.substr(file.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

// Copies a decoded surface into a texture: RGBA when it has any transparency, else RGB.
std::shared_ptr<Texture> ToTexture(SDL_Surface* surface) {
  if (!surface) return nullptr;
  bool alpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format) || surface->format->palette ||
               SDL_HasColorKey(surface);
  Uint32 format = alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
  SDL_FreeSurface(surface);
  if (!converted) return nullptr;
  auto texture = Texture::Create(converted->w, converted->h, alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24);
  SDL_LockSurface(converted);
  for (int y = 0; y < converted->h; ++y)
    std::memcpy(texture->Data() + static_cast<size_t>(y) * texture->Stride(),
                static_cast<const uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch,
                texture->Stride());
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return texture;
}
}  // namespace

void SdlImageCodec::SetSvgRasterScale(float scale) { svgRasterScale_ = std::clamp(scale, 0.25f, 4.0f); }

std::shared_ptr<Texture> SdlImageCodec::Decode(const std::string& file) {
  if (EndsWithSvg(file)) return DecodeSvg(file);
  return ToTexture(IMG_Load(file.c_str()));
}

std::shared_ptr<Texture> SdlImageCodec::DecodeSvg(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto size = ReadSvgSize(text);
  if (!size) return nullptr;
  int w = std::max(1, static_cast<int>(std::lround(size->width * svgRasterScale_)));
  int h = std::max(1, static_cast<int>(std::lround(size->height * svgRasterScale_)));
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  auto texture = ToTexture(surface);
  if (texture) texture->SetNativeSize(size->width, size->height);
  return texture;
}

bool SdlImageCodec::EncodePng(const Texture& texture, std::vector<uint8_t>& out) {
  return PngEncoder::Encode(texture, out);
}
