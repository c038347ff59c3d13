/*
 * Turns a family name and weight into a font file path, by one of two implementations chosen at
 * compile time. In the browser a fixed table names the files; elsewhere fontconfig proposes its
 * best match, which counts only when its family is the one asked for. Both return an empty string
 * when they have nothing.
 */
#include "platform/sdl/FontLocator.h"

#ifdef __EMSCRIPTEN__
#include <filesystem>
#include <map>
#include <utility>

// A web page has no font configuration: the game's fonts come with it, under /fonts.
std::string FontLocator::Find(const std::string& family, bool bold) {
  static const std::map<std::pair<std::string, bool>, const char*> kBundled = {
      {{"Comfortaa", false}, "Comfortaa-Regular.ttf"},     {{"Comfortaa", true}, "Comfortaa-Bold.ttf"},
      {{"Noto Sans Arabic", false}, "NotoSansArabic-Regular.ttf"},
      {{"Noto Sans Arabic", true}, "NotoSansArabic-Bold.ttf"},
      {{"DejaVu Sans", false}, "DejaVuSans.ttf"},          {{"DejaVu Sans", true}, "DejaVuSans-Bold.ttf"}};
  auto found = kBundled.find({family, bold});
  if (found == kBundled.end()) return {};
  std::string file = std::string("/fonts/") + found->second;
  std::error_code ignored;
  // With an error_code the check reports failure as false instead of throwing, so a table entry
  // without its file gives an empty string.
  return std::filesystem::is_regular_file(file, ignored) ? file : std::string();
}
#else
#include <fontconfig/fontconfig.h>

#include <strings.h>

std::string FontLocator::Find(const std::string& family, bool bold) {
  if (!FcInit()) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // FcFontMatch expects both substitutions first: the configuration's rules, then defaults for
  // what the pattern leaves unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  if (match) {
    FcChar8* matchedFamily = nullptr;
    FcChar8* path = nullptr;
    // The nearest font comes back even for an unknown family, so its first family name is
    // compared, ignoring case.
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(matchedFamily), family.c_str()) == 0)
      file = reinterpret_cast<const char*>(path);
    // `matchedFamily` and `path` point into `match`, so `file` must hold its own copy before this.
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}
#endif
