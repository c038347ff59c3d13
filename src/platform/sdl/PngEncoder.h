#pragma once
// PNG encoding through libpng at a low compression level: a share or a capture must not
// freeze the screen, and flat cartoon frames compress well even so.
#include <cstdint>
#include <vector>

#include "platform/engine/Texture.h"

class PngEncoder {
 public:
  /// PNG bytes of `texture` (RGB or RGBA as it is) into `out`; false when libpng fails.
  static bool Encode(const Texture& texture, std::vector<uint8_t>& out, int compressionLevel = 1);
};
