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

std::optional<SdlImageCodec::SvgFile> SdlImageCodec::ReadSvg(const std::string& file) const {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  SvgFile svg;
  svg.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  auto size = ReadSvgSize(svg.text);
  if (!size) return std::nullopt;
  svg.size = *size;
  svg.width = std::max(1, static_cast<int>(std::lround(size->width * svgRasterScale_)));
  svg.height = std::max(1, static_cast<int>(std::lround(size->height * svgRasterScale_)));
  return svg;
}

SDL_Surface* SdlImageCodec::Rasterise(const SvgFile& svg) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.text.data(), static_cast<int>(svg.text.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, svg.width, svg.height);
  SDL_RWclose(rw);
  return surface;
}

std::shared_ptr<Texture> SdlImageCodec::DecodeSvg(const std::string& file) {
  auto svg = ReadSvg(file);
  if (!svg) return nullptr;
  auto texture = ToTexture(Rasterise(*svg));
  if (texture) texture->SetNativeSize(svg->size.width, svg->size.height);
  return texture;
}

std::shared_ptr<Texture> SdlImageCodec::DecodeLater(const std::string& file) {
  if (!EndsWithSvg(file)) return Decode(file);
  auto svg = ReadSvg(file);
  if (!svg) return nullptr;
  float scale = svgRasterScale_;
  // The source reads the file again when it runs: the text is not kept in memory meanwhile.
  auto source = [file, scale](uint8_t* pixels, int width, int height, TextureFormat format) {
    SdlImageCodec codec(scale);
    auto again = codec.ReadSvg(file);
    if (!again || again->width != width || again->height != height || format != TextureFormat::RGBA32) return false;
    SDL_Surface* surface = Rasterise(*again);
    if (!surface) return false;
    bool ok = SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                                SDL_PIXELFORMAT_RGBA32, pixels, width * 4) == 0;
    SDL_FreeSurface(surface);
    return ok;
  };
  auto texture = Texture::CreateDeferred(svg->width, svg->height, TextureFormat::RGBA32, source);
  texture->SetNativeSize(svg->size.width, svg->size.height);
  return texture;
}

bool SdlImageCodec::EncodePng(const Texture& texture, std::vector<uint8_t>& out) {
  return PngEncoder::Encode(texture, out);
}
