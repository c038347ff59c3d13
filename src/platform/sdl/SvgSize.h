#pragma once
// An SVG file's own size: its width and height attributes (px or unitless), else its viewBox.
#include <optional>
#include <string>
#include <string_view>

struct SvgSize {
  float width = 0;
  float height = 0;
};

/// The size declared by the root <svg> element; nothing when the text is no SVG or has none.
std::optional<SvgSize> ReadSvgSize(std::string_view text);

/// Rows `top`..`bottom` of the picture drawn `width` × `height` units (stretched to that shape
/// if it is another), as an SVG declared `width` × (bottom - top): a band rasterised alone.
/// Nothing when it has no root size or the rows are outside the picture.
std::optional<std::string> SvgRowsOf(std::string_view text, float width, float height, float top, float bottom);
