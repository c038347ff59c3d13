#pragma once
// Picture files through SDL_image: PNG, and SVG rasterised above its own size for crisp
// edges. Encoding is ours (PngEncoder). Failures return nothing and stay quiet: Resources
// writes the one warning for a picture it could not load.
#include <optional>
#include <string>

#include "platform/engine/Resources.h"
#include "platform/sdl/SvgSize.h"

struct SDL_Surface;

class SdlImageCodec : public ImageCodec {
 public:
  /// `svgRasterScale`: pixels per SVG unit (an SVG's native size stays its own width/height).
  explicit SdlImageCodec(float svgRasterScale = 2.0f) { SetSvgRasterScale(svgRasterScale); }

  std::shared_ptr<Texture> Decode(const std::string& file) override;
  /// SVGs: sized from their header now, rasterised when first drawn (and again if their
  /// pixels were let go after upload). PNGs decode at once.
  std::shared_ptr<Texture> DecodeLater(const std::string& file) override;
  std::shared_ptr<Texture> DecodePng(const void* bytes, size_t size) override;
  bool EncodePng(const Texture& texture, std::vector<uint8_t>& out) override;
  /// Large rasters are remembered coded, within a budget (RasterMemory::MayKeep).
  bool KeepsMadeAhead(int width, int height) const override;

  void SetSvgRasterScale(float scale);
  /// Large pictures made after the first screen shows use fewer threads, and so less memory.
  static void FirstScreenShown();

 private:
  struct SvgFile {
    std::string text;
    SvgSize size;
    int width = 0, height = 0;  // raster size at this codec's scale
  };
  std::optional<SvgFile> ReadSvg(const std::string& file) const;
  /// Rows `top`..`bottom` of the picture at `width` × `height`.
  static SDL_Surface* Rasterise(const SvgFile& svg, int width, int height, int top, int bottom);
  /// The whole picture at `width` × `height`, in rows into `out`.
  static bool RasteriseInto(const SvgFile& svg, PixelRows& out, int width, int height);
  std::shared_ptr<Texture> DecodeSvg(const std::string& file);
  float svgRasterScale_ = 2.0f;
};
