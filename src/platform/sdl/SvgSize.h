#pragma once
// An SVG file's own size: its width and height attributes (px or unitless), else its viewBox.
#include <optional>
#include <string_view>

struct SvgSize {
  float width = 0;
  float height = 0;
};

/// The size declared by the root <svg> element; nothing when the text is no SVG or has none.
std::optional<SvgSize> ReadSvgSize(std::string_view text);
