/*
 * Reads and writes the fixed start of a PNG: 8 signature bytes, a 4-byte chunk length, "IHDR",
 * then width and height, high byte first. Read and Make keep to the same offsets, so what Make
 * writes for a size within the limit, Read gives back.
 */
#include "platform/engine/PngHeader.h"

#include <cstring>

namespace {
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte is widened before its shift, so a high byte of 0x80 or more stays clear of the sign
// bit. Bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
uint32_t BigEndian(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
void PutBigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xff);
}
}  // namespace

namespace PngHeader {
std::optional<PngSize> Read(const void* bytes, size_t size, int maxSide, std::string& why) {
  const auto* head = static_cast<const unsigned char*>(bytes);
  // The length is tested first, so neither comparison reads past a short buffer.
  if (size < kBytes || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
    why = "not a PNG picture";
    return std::nullopt;
  }
  const uint32_t w = BigEndian(head + 16), h = BigEndian(head + 20);
  // maxSide is tested for 0 or less before its cast, since a negative one would turn into a huge
  // limit. Past this test both sides fit an int.
  if (w == 0 || h == 0 || maxSide <= 0 || w > uint32_t(maxSide) || h > uint32_t(maxSide)) {
    why = "a picture of " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
          std::to_string(maxSide) + " on a side";
    return std::nullopt;
  }
  return PngSize{int(w), int(h)};
}

std::string Make(PngSize size) {
  std::string out(reinterpret_cast<const char*>(kSignature), 8);
  PutBigEndian(out, 13);
  out += "IHDR";
  PutBigEndian(out, uint32_t(size.width));
  PutBigEndian(out, uint32_t(size.height));
  return out;
}
}  // namespace PngHeader
