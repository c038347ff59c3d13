// Any bytes as the start of a picture file: the header check reads nothing past them, accepts
// only sizes within its limit, and what it accepts is what a header of that size says.
#include <cstdint>
#include <string>

#include "platform/engine/PngHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (int maxSide : {200, 8192, 1 << 30}) {
    std::string why;
    auto found = PngHeader::Read(data, size, maxSide, why);
    if (!found) {
      if (why.empty()) __builtin_trap();
      continue;
    }
    if (found->width < 1 || found->height < 1 || found->width > maxSide || found->height > maxSide) __builtin_trap();
    // The round trip: a header made for that size reads back as it, with anything after it.
    std::string made = PngHeader::Make(*found) + std::string(reinterpret_cast<const char*>(data), size);
    auto again = PngHeader::Read(made.data(), made.size(), maxSide, why);
    if (!again || !(*again == *found)) __builtin_trap();
    // The size is all the check reads of the header: the input's size fields are the made one's.
    if (std::string(reinterpret_cast<const char*>(data) + 16, 8) != made.substr(16, 8)) __builtin_trap();
  }
  return 0;
}
