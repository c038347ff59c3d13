#include "platform/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// SDL_image keeps the picture's shape and rounds its size up, so the raster may be a pixel
// off the size asked for: the last row or column is repeated or dropped, which keeps an
// opaque picture opaque. Further off (a stretched picture) it fails.
bool CopyClampedToEdge(SDL_Surface* surface, uint8_t* pixels, int width, int height) {
  if (std::abs(surface->w - width) > 2 || std::abs(surface->h - height) > 2) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  SDL_LockSurface(rgba);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    const auto* from = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(std::min(y, rgba->h - 1)) * rgba->pitch;
    uint8_t* to = pixels + y * rowBytes;
    int shared = std::min(width, rgba->w);
    std::memcpy(to, from, static_cast<size_t>(shared) * 4);
    for (int x = shared; x < width; ++x) std::memcpy(to + x * 4, from + (shared - 1) * 4, 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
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

SDL_Surface* SdlImageCodec::Rasterise(const SvgFile& svg, int width, int height) {
  // SDL_image keeps a picture's own shape: one shown in another is drawn stretched first.
  std::optional<std::string> stretched;
  if (std::fabs(width * svg.size.height / svg.size.width - height) > 1.0f)
    stretched = SvgStretchedTo(svg.text, float(width), float(height));
  const std::string& text = stretched ? *stretched : svg.text;
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

std::shared_ptr<Texture> SdlImageCodec::DecodeSvg(const std::string& file) {
  auto svg = ReadSvg(file);
  if (!svg) return nullptr;
  auto texture = ToTexture(Rasterise(*svg, svg->width, svg->height));
  if (texture) texture->SetNativeSize(svg->size.width, svg->size.height);
  return texture;
}

std::shared_ptr<Texture> SdlImageCodec::DecodeLater(const std::string& file) {
  if (!EndsWithSvg(file)) return Decode(file);
  auto svg = ReadSvg(file);
  if (!svg) return nullptr;
  float scale = svgRasterScale_;
  // The source reads the file again when it runs: the text is not kept in memory meanwhile.
  // It draws at the size asked, so a widget may have the picture made at the size it shows it.
  auto source = [file, scale](uint8_t* pixels, int width, int height, TextureFormat format) {
    SdlImageCodec codec(scale);
    auto again = codec.ReadSvg(file);
    if (!again || format != TextureFormat::RGBA32) return false;
    SDL_Surface* surface = Rasterise(*again, width, height);
    if (!surface) return false;
    bool ok = CopyClampedToEdge(surface, pixels, width, height);
    SDL_FreeSurface(surface);
    return ok;
  };
  auto texture = Texture::CreateDeferred(svg->width, svg->height, TextureFormat::RGBA32, source, true);
  texture->SetNativeSize(svg->size.width, svg->size.height);
  return texture;
}

bool SdlImageCodec::EncodePng(const Texture& texture, std::vector<uint8_t>& out) {
  return PngEncoder::Encode(texture, out);
}
