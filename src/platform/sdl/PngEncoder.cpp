/*
 * Turns a texture into PNG bytes in memory by giving libpng pointers to the texture's own rows and
 * a callback that appends to the caller's vector. Encode owns whatever needs cleaning up, while
 * WriteRows makes the calls that may jump out, so a writing error becomes a false return and
 * libpng's structures are still released.
 */
#include "platform/sdl/PngEncoder.h"

#include <png.h>

#include <csetjmp>
#include <string>

#include "platform/engine/Log.h"

namespace {
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

void OnError(png_structp png, png_const_charp message) {
  Log::Warning(std::string("PNG encoding failed: ") + message);
  // An error handler of libpng must not return; the jump lands at the setjmp in WriteRows.
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp, so nothing with a destructor may live in this frame.
bool WriteRows(png_structp png, png_infop info, const Texture& texture, png_bytep* rows, int level) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(texture.Width()), static_cast<png_uint_32>(texture.Height()), 8,
               texture.Format() == TextureFormat::RGBA32 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, level);
  // The SUB filter alone keeps most of the gain on flat pictures at a fraction of the cost.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}
}  // namespace

bool PngEncoder::Encode(const Texture& texture, std::vector<uint8_t>& out, int compressionLevel) {
  out.clear();
  if (texture.Width() <= 0 || texture.Height() <= 0) {
    Log::Warning("PNG encoding failed: the picture is empty");
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows(static_cast<size_t>(texture.Height()));
  for (int y = 0; y < texture.Height(); ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(texture.Data() + static_cast<size_t>(y) * texture.Stride());
  // A first guess that spares regrowth: 100 rows of 400 bytes reserve 10000 bytes, and the vector
  // still grows past that when needed.
  out.reserve(texture.Stride() * static_cast<size_t>(texture.Height()) / 4);
  png_set_write_fn(png, &out, AppendBytes, Flush);
  bool ok = info && WriteRows(png, info, texture, rows.data(), compressionLevel);
  png_destroy_write_struct(&png, info ? &info : nullptr);
  // A failure midway can leave the start of a PNG here, so the caller gets an empty vector
  // instead.
  if (!ok) out.clear();
  return ok;
}
