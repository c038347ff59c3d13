#include "platform/sdl/SvgSize.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// The value of attribute `name` inside the tag text, or an empty view.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    bool startsWord = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r';
    size_t p = at + name.size();
    while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\n' || tag[p] == '\r')) ++p;
    if (startsWord && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\n' || tag[p] == '\r')) ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        size_t end = tag.find(tag[p], p + 1);
        if (end != std::string_view::npos) return tag.substr(p + 1, end - p - 1);
      }
      return {};
    }
    at = p;
  }
  return {};
}

// A length in user units; percentages and relative units are no size of their own.
float Length(std::string_view value) {
  std::string s(value);
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  if (end == s.c_str() || v <= 0) return 0;
  std::string_view unit(end);
  if (unit.empty() || unit == "px") return v;
  if (unit == "pt") return v * 4.0f / 3.0f;
  if (unit == "in") return v * 96.0f;
  if (unit == "cm") return v * 96.0f / 2.54f;
  if (unit == "mm") return v * 96.0f / 25.4f;
  return 0;
}

// Whatever the locale: SVG numbers use a point.
std::string Number(float v) {
  char buffer[32];
#ifdef __EMSCRIPTEN__
  // The page's libc++ has no float to_chars; its C library knows only the "C" locale.
  int n = std::snprintf(buffer, sizeof buffer, "%.9g", double(v));
  return n > 0 && size_t(n) < sizeof buffer ? std::string(buffer, size_t(n)) : "0";
#else
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return error == std::errc() ? std::string(buffer, end) : "0";
#endif
}

// Where the root <svg> element's attributes start (after "<svg") and its '>' is.
std::optional<std::pair<size_t, size_t>> RootTag(std::string_view text) {
  size_t open = text.find("<svg");
  while (open != std::string_view::npos && open + 4 < text.size() && text[open + 4] != ' ' &&
         text[open + 4] != '\n' && text[open + 4] != '\t' && text[open + 4] != '\r' && text[open + 4] != '>')
    open = text.find("<svg", open + 4);
  if (open == std::string_view::npos) return std::nullopt;
  size_t close = text.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  return std::pair{open + 4, close};
}
// The root's viewBox (x, y, width, height); false when it has none of a size.
bool ViewBox(std::string_view tag, float vb[4]) {
  std::string viewBox(Attribute(tag, "viewBox"));
  float read[4] = {0, 0, 0, 0};
  const char* p = viewBox.c_str();
  int n = 0;
  for (; n < 4; ++n) {
    char* end = nullptr;
    read[n] = std::strtof(p, &end);
    if (end == p) break;
    p = end;
    while (*p == ' ' || *p == ',') ++p;
  }
  if (n != 4 || read[2] <= 0 || read[3] <= 0) return false;
  for (int i = 0; i < 4; ++i) vb[i] = read[i];
  return true;
}
}  // namespace

std::optional<SvgSize> ReadSvgSize(std::string_view text) {
  auto root = RootTag(text);
  if (!root) return std::nullopt;
  std::string_view tag = text.substr(root->first, root->second - root->first);

  SvgSize size{Length(Attribute(tag, "width")), Length(Attribute(tag, "height"))};
  float vb[4] = {0, 0, 0, 0};
  bool hasViewBox = ViewBox(tag, vb);
  if (size.width <= 0 && size.height <= 0) {
    if (!hasViewBox) return std::nullopt;
    size = {vb[2], vb[3]};
  } else if (size.width <= 0 || size.height <= 0) {
    if (!hasViewBox) return std::nullopt;
    if (size.width <= 0) size.width = size.height * vb[2] / vb[3];
    else size.height = size.width * vb[3] / vb[2];
  }
  return size;
}

std::optional<std::string> SvgRowsOf(std::string_view text, float width, float height, float top, float bottom) {
  auto size = ReadSvgSize(text);
  auto root = RootTag(text);
  if (!size || !root || width <= 0 || height <= 0 || top < 0 || bottom <= top || bottom > height) return std::nullopt;
  std::string_view tag = text.substr(root->first, root->second - root->first);
  size_t end = root->second;
  if (end > root->first && text[end - 1] == '/') return std::nullopt;  // an empty picture
  float vb[4] = {0, 0, size->width, size->height};
  if (!ViewBox(tag, vb)) vb[0] = vb[1] = 0, vb[2] = size->width, vb[3] = size->height;
  // Later attributes win, so the new size and window go last; "none" lets the picture's own
  // coordinates stretch to the new shape.
  float unitsPerRow = vb[3] / height;
  std::string added = " width=\"" + Number(width) + "\" height=\"" + Number(bottom - top) +
                      "\" preserveAspectRatio=\"none\" viewBox=\"" + Number(vb[0]) + " " +
                      Number(vb[1] + top * unitsPerRow) + " " + Number(vb[2]) + " " + Number((bottom - top) * unitsPerRow) + "\"";
  std::string out(text);
  out.insert(end, added);
  return out;
}
