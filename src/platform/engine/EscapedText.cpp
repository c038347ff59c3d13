/*
 * Works byte by byte, not by character, so the two-byte UTF-8 letter C3 A9 comes out as \xc3\xa9.
 */
#include "platform/engine/EscapedText.h"

std::string EscapeControlBytes(const std::string& text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f) {
      out += char(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}
