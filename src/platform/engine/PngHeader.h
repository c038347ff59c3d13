#pragma once
// What a PNG file says of itself in its first 24 bytes (signature and header chunk), read
// before anything is decoded: a file that is not a PNG, or claims a picture bigger than the
// reader will hold, never reaches a decoder.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct PngSize {
  int width = 0, height = 0;
  bool operator==(const PngSize&) const = default;
};

namespace PngHeader {
inline constexpr size_t kBytes = 24;
/// The picture's size from the first bytes of a file, if they are a PNG's and the size is from
/// 1 to `maxSide` on each side; otherwise nothing, with `why` in a few words.
std::optional<PngSize> Read(const void* bytes, size_t size, int maxSide, std::string& why);
/// The 24 bytes a PNG of `size` starts with (the header chunk's fields past the size are 8-bit
/// RGB's, its CRC left zero): for tests and the fuzz target's round trip.
std::string Make(PngSize size);
}  // namespace PngHeader
