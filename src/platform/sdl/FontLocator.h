#pragma once
// Finds font files through fontconfig by family name.
#include <string>

class FontLocator {
 public:
  /// The file of `family` (bold or regular), or "" when fontconfig has no such family: a
  /// match of some other family is refused, so the caller can fall back on purpose.
  static std::string Find(const std::string& family, bool bold);
};
