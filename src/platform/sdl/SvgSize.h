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

/// The same SVG declared `width` × `height` units with its drawing stretched to fill them,
/// for a picture shown in another shape than its own; nothing when it has no root size.
std::optional<std::string> SvgStretchedTo(std::string_view text, float width, float height);
