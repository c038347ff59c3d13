#include "app/CommandLine.h"

#include <charconv>

namespace {
bool ParseSize(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto w = std::from_chars(begin, begin + x, width);
  auto h = std::from_chars(begin + x + 1, end, height);
  return w.ec == std::errc() && w.ptr == begin + x && h.ec == std::errc() && h.ptr == end && width >= 160 &&
         height >= 120 && width <= 16384 && height <= 16384;
}
}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine result;
  AppOptions& o = result.options;
  auto fail = [&](std::string why) {
    result.action = Action::Error;
    result.error = std::move(why);
    return result;
  };
  bool windowed = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      result.action = Action::Help;
      return result;
    } else if (a == "--version") {
      result.action = Action::Version;
      return result;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--windowed") {
      windowed = true;
    } else if (a == "--nosound") {
      o.sound = false;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--gallery") {
      o.gallery = true;
    } else if (a == "--size") {
      std::string size;
      if (!value(size)) return fail("--size needs a value such as 1280x720");
      if (!ParseSize(size, o.width, o.height))
        return fail("--size \"" + size + "\" is not WIDTHxHEIGHT (160x120 to 16384x16384)");
    } else if (a == "--data-dir") {
      if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
    } else if (a == "--script") {
      if (!value(o.script) || o.script.empty()) return fail("--script needs a file, or - for standard input");
    } else {
      return fail("unknown flag \"" + a + "\"");
    }
  }
  if (windowed && o.fullscreen) return fail("--fullscreen and --windowed contradict each other");
  if (o.headless && o.script.empty()) return fail("--headless needs --script: with no window there is nothing to play");
  if (o.headless) o.fullscreen = false;
  return result;
}

std::string CommandLine::Usage() {
  return "Usage: zestora [flags]\n"
         "  --fullscreen         start fullscreen (F11 switches at any time)\n"
         "  --windowed           start in a window (the default)\n"
         "  --size WxH           window size in pixels (default 1280x720)\n"
         "  --nosound            play without sound\n"
         "  --data-dir DIR       keep preferences and pictures in DIR\n"
         "  --gallery            show the widget gallery instead of the game\n"
         "  --script FILE        run automation commands from FILE (- for standard input)\n"
         "  --headless           draw offscreen, no window or sound device (needs --script)\n"
         "  --help               show this help\n"
         "  --version            show the version\n"
         "Script commands, one a line (# starts a comment):\n"
         "  tap NAME|PATH, tap-at X Y, press X Y, release X Y, drag X1 Y1 X2 Y2 [FRAMES],\n"
         "  key back, wait SECONDS, frames N, screenshot FILE.png, dump, expect-top STATE,\n"
         "  expect-depth N\n"
         "  (positions in virtual units: origin at the centre, y up, the screen 720 high)\n";
}
