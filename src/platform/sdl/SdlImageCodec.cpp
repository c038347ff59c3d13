#include "platform/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/engine/ProcessState.h"
#include "platform/engine/UsableCores.h"
#include "platform/sdl/PngEncoder.h"
#include "platform/sdl/RasterMemory.h"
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
bool PutClampedToEdge(SDL_Surface* surface, PixelRows& out, int top, int width, int height) {
  if (std::abs(surface->w - width) > 2 || std::abs(surface->h - height) > 2) return false;
  // SVG rasters come as RGBA32 already: converting them would be one more copy in memory.
  const bool converted = surface->format->format != SDL_PIXELFORMAT_RGBA32;
  SDL_Surface* rgba = converted ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : surface;
  if (!rgba) return false;
  SDL_LockSurface(rgba);
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  const int rows = std::min(height, rgba->h);
  if (rgba->w >= width) {
    out.Put(top, rows, pixels, size_t(rgba->pitch));
    for (int y = rows; y < height; ++y) out.Put(top + y, 1, pixels + size_t(rows - 1) * rgba->pitch, 0);
  } else {
    std::vector<uint8_t> row(size_t(width) * 4);
    for (int y = 0; y < height; ++y) {
      const uint8_t* from = pixels + size_t(std::min(y, rows - 1)) * rgba->pitch;
      std::memcpy(row.data(), from, size_t(rgba->w) * 4);
      for (int x = rgba->w; x < width; ++x) std::memcpy(row.data() + x * 4, from + (rgba->w - 1) * 4, 4);
      out.Put(top + y, 1, row.data(), 0);
    }
  }
  SDL_UnlockSurface(rgba);
  if (converted) SDL_FreeSurface(rgba);
  return true;
}
}  // namespace

void SdlImageCodec::SetSvgRasterScale(float scale) { svgRasterScale_ = std::clamp(scale, 0.25f, 4.0f); }

std::shared_ptr<Texture> SdlImageCodec::Decode(const std::string& file) {
  if (EndsWithSvg(file)) return DecodeSvg(file);
  return ToTexture(IMG_Load(file.c_str()));
}

std::shared_ptr<Texture> SdlImageCodec::DecodePng(const void* bytes, size_t size) {
  if (!bytes || size == 0 || size > size_t(INT32_MAX)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  return ToTexture(surface);
}

std::optional<SdlImageCodec::SvgFile> SdlImageCodec::ReadSvg(const std::string& file) const {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  SvgFile svg;
  // One read of the whole file: a character at a time costs more than the parse in unoptimised builds.
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  if (length < 0) return std::nullopt;
  in.seekg(0, std::ios::beg);
  svg.text.resize(size_t(length));
  if (!in.read(svg.text.data(), length)) return std::nullopt;
  auto size = ReadSvgSize(svg.text);
  if (!size) return std::nullopt;
  svg.size = *size;
  svg.width = std::max(1, static_cast<int>(std::lround(size->width * svgRasterScale_)));
  svg.height = std::max(1, static_cast<int>(std::lround(size->height * svgRasterScale_)));
  return svg;
}

SDL_Surface* SdlImageCodec::Rasterise(const SvgFile& svg, int width, int height, int top, int bottom) {
  // SDL_image keeps a picture's own shape: one shown in another is drawn stretched first, and
  // a band of rows is a picture of its own.
  std::optional<std::string> changed;
  bool whole = top == 0 && bottom == height;
  if (!whole || std::fabs(width * svg.size.height / svg.size.width - height) > 1.0f)
    changed = SvgRowsOf(svg.text, float(width), float(height), float(top), float(bottom));
  const std::string& text = changed ? *changed : svg.text;
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, bottom - top);
  SDL_RWclose(rw);
  return surface;
}

namespace {
// Smaller rasters are made again in a few milliseconds.
constexpr int64_t kRememberedFrom = 1000 * 1000;

// Every band parses the whole picture on a thread of its own, so bands cost memory: many
// while the first screen waits for its backdrop and nothing else is held, fewer after it.
constexpr int kFirstScreenBands = 8, kLaterBands = 4;
struct LargePictureBands {
  std::atomic<int> bands{kFirstScreenBands};
  void Reset() { bands = kFirstScreenBands; }
};
int BandsNow() {
  return std::min(ProcessState::Get<LargePictureBands>().bands.load(), UsableCores());
}
bool FirstScreenIsShown() { return ProcessState::Get<LargePictureBands>().bands == kLaterBands; }
}  // namespace

void SdlImageCodec::FirstScreenShown() { ProcessState::Get<LargePictureBands>().bands = kLaterBands; }

bool SdlImageCodec::KeepsMadeAhead(int width, int height) const {
  return int64_t(width) * height >= kRememberedFrom && RasterMemory::MayKeep(width, height);
}

// A large picture (a screen's backdrop) is rasterised in bands on threads of their own: a
// screen's first frame waits for its slowest picture, and this is the one. Each band goes to
// `out` as soon as it is made, from its own thread.
bool SdlImageCodec::RasteriseInto(const SvgFile& svg, PixelRows& out, int width, int height) {
  constexpr int64_t kBandedFrom = 600 * 600;
  const int bands = BandsNow();
  if (bands < 2 || int64_t(width) * height < kBandedFrom || height < bands * 32) {
    SDL_Surface* surface = Rasterise(svg, width, height, 0, height);
    if (!surface) return false;
    bool ok = PutClampedToEdge(surface, out, 0, width, height);
    SDL_FreeSurface(surface);
    return ok;
  }
  // A screen shown again finds its backdrop remembered. The first screen's pictures stay
  // while it is shown, and its bands are not those of later screens.
  const bool remembered = int64_t(width) * height >= kRememberedFrom && FirstScreenIsShown();
  RasterMemory::Key key{svg.text, width, height, bands};
  if (remembered && RasterMemory::Get().Replay(key, out)) return true;
  RasterMemory::Recording recording(out, width);
  std::vector<char> ok(static_cast<size_t>(bands), 0);
  auto band = [&](int b) {
    int top = height * b / bands, bottom = height * (b + 1) / bands;
    SDL_Surface* surface = Rasterise(svg, width, height, top, bottom);
    if (!surface) return;
    ok[size_t(b)] = PutClampedToEdge(surface, recording, top, width, bottom - top);
    SDL_FreeSurface(surface);
  };
  std::vector<std::thread> threads;
  for (int b = 1; b < bands; ++b) threads.emplace_back(band, b);
  band(0);
  for (auto& t : threads) t.join();
  bool made = std::all_of(ok.begin(), ok.end(), [](char b) { return b != 0; });
  if (made && remembered) RasterMemory::Get().Keep(std::move(key), recording);
  return made;
}

std::shared_ptr<Texture> SdlImageCodec::DecodeSvg(const std::string& file) {
  auto svg = ReadSvg(file);
  if (!svg) return nullptr;
  auto texture = ToTexture(Rasterise(*svg, svg->width, svg->height, 0, svg->height));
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
  auto source = [file, scale](PixelRows& out, int width, int height) {
    SdlImageCodec codec(scale);
    auto again = codec.ReadSvg(file);
    return again && RasteriseInto(*again, out, width, height);
  };
  auto texture = Texture::CreateDeferred(svg->width, svg->height, source);
  texture->SetNativeSize(svg->size.width, svg->size.height);
  return texture;
}

bool SdlImageCodec::EncodePng(const Texture& texture, std::vector<uint8_t>& out) {
  return PngEncoder::Encode(texture, out);
}
