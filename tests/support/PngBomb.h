#pragma once
// A decompression bomb: a valid grey PNG of `width` × `height` black pixels in a small file
// (one deflate block of longest matches), as a hostile file would bring one.
#include <array>
#include <cstdint>
#include <string>

namespace png_bomb {
inline uint32_t Crc(const std::string& bytes, size_t from) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xffffffffu;
  for (size_t i = from; i < bytes.size(); ++i) c = table[(c ^ uint8_t(bytes[i])) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

inline void Put32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xff);
}

inline void Chunk(std::string& png, const char* type, const std::string& data) {
  Put32(png, uint32_t(data.size()));
  size_t start = png.size();
  png += type;
  png += data;
  Put32(png, Crc(png, start));
}

// Bits go in from the lowest; Huffman codes go in from their highest bit.
struct Bits {
  std::string out;
  uint32_t buffer = 0;
  int count = 0;
  void Put(uint32_t value, int n) {
    for (int i = 0; i < n; ++i) {
      buffer |= ((value >> i) & 1u) << count;
      if (++count == 8) out += char(buffer), buffer = 0, count = 0;
    }
  }
  void Code(uint32_t code, int n) {
    for (int i = n - 1; i >= 0; --i) Put((code >> i) & 1u, 1);
  }
  std::string Finish() {
    if (count) out += char(buffer);
    return out;
  }
};

inline std::string Make(uint32_t width, uint32_t height) {
  const uint64_t raw = uint64_t(height) * (uint64_t(width) + 1);  // a filter byte per row, all zero
  Bits bits;
  bits.Put(1, 1);  // the last block
  bits.Put(1, 2);  // fixed Huffman codes
  bits.Code(0x30, 8);  // literal 0
  uint64_t left = raw - 1;
  for (; left >= 258; left -= 258) {
    bits.Code(0xc5, 8);  // length 258 (code 285)
    bits.Code(0, 5);     // distance 1
  }
  for (; left > 0; --left) bits.Code(0x30, 8);
  bits.Code(0, 7);  // end of block
  std::string zlib = "\x78\x01" + bits.Finish();
  Put32(zlib, uint32_t((raw % 65521) << 16 | 1));  // Adler-32 of zeros
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  Put32(header, width);
  Put32(header, height);
  header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", zlib);
  Chunk(png, "IEND", "");
  return png;
}
}  // namespace png_bomb
