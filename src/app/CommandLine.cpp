/*
 * Turns the program's arguments into AppOptions. Parse starts from the options it is handed, reads
 * the arguments once from left to right and passes valued flags to SetValuedOption. Settings files
 * and the remembered window size go through that same function, so one set of ranges and messages
 * holds for them all. Problems travel as text rather than exceptions. Rules that involve two flags
 * are checked after the loop, so they hold in whatever order the flags came.
 */
#include "app/CommandLine.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {
// The whole text has to be the number: "12px", " 12", "+5" and an empty text all fail, as does a
// value too large for an int. `out` can change even then ("12px" leaves 12 in it), so callers pass
// a scratch variable.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

// Splits at the first small x. "800x600x2" fails because the rest, "600x2", is not wholly a
// number. The range test comes last, when both numbers are known to be read.
bool ParseSize(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height) && width >= 160 &&
         height >= 120 && width <= 16384 && height <= 16384;
}

// Names listed here take a value in Parse. Apart from "script", which Parse stores itself, each
// needs a branch in SetValuedOption too, or the flag would end in its "unknown key" message.
bool IsValuedFlag(const std::string& name) {
  return name == "size" || name == "display" || name == "data-dir" || name == "pictures-dir" || name == "script" ||
         name == "lang" || name == "scan" || name == "scan-seconds";
}
}  // namespace

std::optional<std::string> FolderThatCanNeverWork(const std::string& folder) {
  struct stat st {};
  // stat follows symbolic links, so a link to a folder counts as a folder.
  if (::stat(folder.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return std::nullopt;
    return "\"" + folder + "\" is not a folder";
  }
  // errno still belongs to the stat above, so no other call may come between. For
  // "/home/notes.txt/saves", where notes.txt is a plain file, it is ENOTDIR, and creating folders
  // could not help.
  if (errno == ENOTDIR) return "\"" + folder + "\" lies inside something that is not a folder";
  return std::nullopt;  // missing: the game makes it when it first writes there
}

// Each branch checks the value before it writes to `o`, so a returned error leaves the options as
// they were. The messages begin with the bare key, which lets a settings file quote them as they
// are and Parse put "--" in front.
std::optional<std::string> SetValuedOption(AppOptions& o, const std::string& key, const std::string& value) {
  if (key == "size") {
    int w = 0, h = 0;
    if (!ParseSize(value, w, h)) return "size \"" + value + "\" is not WIDTHxHEIGHT (160x120 to 16384x16384)";
    o.width = w;
    o.height = h;
    o.sizeGiven = true;
  } else if (key == "display") {
    int n = 0;
    if (!ParseInt(value, n) || n < 1 || n > 64) return "display \"" + value + "\" is not a monitor number from 1";
    o.display = n;
    // Naming a monitor implies fullscreen. Parse can still undo this: with "--windowed --display
    // 2" the window stays a window, and the monitor number is kept.
    o.fullscreen = true;
  } else if (key == "data-dir" || key == "pictures-dir") {
    if (value.empty()) return key + " needs a folder";
    // Said at once rather than at the first save that fails.
    if (auto never = FolderThatCanNeverWork(value)) return key + " " + *never + ": nothing can be kept there";
    (key == "data-dir" ? o.dataDir : o.picturesDir) = value;
  } else if (key == "lang") {
    if (value.empty()) return std::string("lang needs a language code such as de or pt_BR");
    o.lang = value;
  } else if (key == "scan") {
    if (value != "off" && value != "auto" && value != "step") return "scan \"" + value + "\" is not off, auto or step";
    o.scan = value;
  } else if (key == "scan-seconds") {
    double seconds = 0;
    const char* end = value.data() + value.size();
    auto read = std::from_chars(value.data(), end, seconds);
    // from_chars also reads "inf" and "nan". A NaN compares false with both bounds and would slip
    // through the range test, hence isfinite. The decimal sign is a point in every locale.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(seconds) || seconds < 0.25 || seconds > 30)
      return "scan-seconds \"" + value + "\" is not a number of seconds from 0.25 to 30";
    o.scanSeconds = seconds;
  } else {
    return "unknown key \"" + key + "\"";
  }
  return std::nullopt;
}

// Flags are laid over `base`, so whatever no flag mentions keeps its value from there. The first
// error, --help or --version ends the reading at once, and later arguments are not looked at.
CommandLine CommandLine::Parse(const std::vector<std::string>& args, const AppOptions& base) {
  CommandLine result;
  result.options = base;
  AppOptions& o = result.options;
  auto fail = [&](std::string why) {
    result.action = Action::Error;
    result.error = std::move(why);
    return result;
  };
  bool fullscreenFlag = false, windowedFlag = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    // Every valued flag takes "--name value" and "--name=value".
    std::optional<std::string> attached;
    // Only the first equals sign splits, so a value may contain more of them: "--data-dir=/a=b"
    // gives the flag "--data-dir" and the value "/a=b".
    if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      attached = flag.substr(eq + 1);
      flag.resize(eq);
    }
    // Without the leading dashes the name stays empty, so a plain "size" is no valued flag and
    // ends as an unknown one.
    std::string name = flag.rfind("--", 0) == 0 ? flag.substr(2) : std::string();
    if (IsValuedFlag(name)) {
      std::string value;
      if (attached) {
        value = *attached;
      } else if (i + 1 < args.size()) {
        // The next argument is the value whatever it looks like, which lets "--script -" through.
        // Moving `i` on keeps the loop from reading it again as a flag.
        value = args[++i];
      } else {
        return fail(flag + (name == "size"      ? " needs a value such as 1280x720"
                            : name == "display" ? " needs a monitor number such as 1"
                            : name == "script"  ? " needs a file, or - for standard input"
                            : name == "lang"    ? " needs a language code such as de or pt_BR"
                            : name == "scan"    ? " needs off, auto or step"
                            : name == "scan-seconds" ? " needs a number of seconds such as 1.5"
                                                : " needs a folder"));
      }
      // The script is stored here and not in SetValuedOption, so a "script" line in a settings
      // file is refused as an unknown key.
      if (name == "script") {
        if (value.empty()) return fail("--script needs a file, or - for standard input");
        o.script = value;
      } else if (auto error = SetValuedOption(o, name, value)) {
        return fail("--" + *error);
      }
      continue;
    }
    // Past this point the flags are plain switches, so "--grab=yes" is an error and not silently
    // taken as "--grab".
    if (attached) return fail(flag + " takes no value");
    if (flag == "--help" || flag == "-h") {
      result.action = Action::Help;
      return result;
    } else if (flag == "--version") {
      result.action = Action::Version;
      return result;
    } else if (flag == "--fullscreen") {
      // Remembered apart from o.fullscreen, which `base` or --display can also set. Only the two
      // flags themselves may count as a contradiction below.
      fullscreenFlag = o.fullscreen = true;
    } else if (flag == "--windowed") {
      windowedFlag = true;
      o.fullscreen = false;
    } else if (flag == "--nosound") {
      // Like the --no-... switches below, this one only turns off. No flag turns sound back on
      // when `base` has it off.
      o.sound = false;
    } else if (flag == "--allow-screensaver") {
      o.allowScreensaver = true;
    } else if (flag == "--no-links") {
      o.links = false;
    } else if (flag == "--no-share") {
      o.share = false;
    } else if (flag == "--no-invitations") {
      o.invitations = false;
    } else if (flag == "--no-photos") {
      o.photos = false;
    } else if (flag == "--hide-pointer") {
      o.hidePointer = true;
    } else if (flag == "--grab") {
      o.grab = true;
    } else if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--gallery") {
      o.gallery = true;
    } else {
      return fail("unknown flag \"" + flag + "\"");
    }
  }
  if (windowedFlag && fullscreenFlag) return fail("--fullscreen and --windowed contradict each other");
  // --windowed over a settings file's fullscreen: a window, placed on the chosen monitor.
  if (windowedFlag) o.fullscreen = false;
  // Checked after the loop so that --script may follow --headless.
  if (o.headless && o.script.empty()) return fail("--headless needs --script: with no window there is nothing to play");
  // Clears a fullscreen wish from `base`, --fullscreen or --display, since a headless run has no
  // window.
  if (o.headless) o.fullscreen = false;
  return result;
}

std::string CommandLine::Usage() {
  return "Usage: zestora [flags]\n"
         "Flags with a value take it as --flag VALUE or --flag=VALUE.\n"
         "  --fullscreen         start fullscreen (F11 switches at any time)\n"
         "  --windowed           start in a window (the default)\n"
         "  --size WxH           window size in pixels (default 1280x720)\n"
         "  --display N          start fullscreen on monitor N (1 is the first)\n"
         "  --nosound            play without sound\n"
         "  --allow-screensaver  let the screensaver and screen blanking run during play\n"
         "  --data-dir DIR       keep preferences, the shared picture and the invitation in DIR\n"
         "  --pictures-dir DIR   save photos in DIR/Zestora (default: your pictures folder)\n"
         "  --no-links           open no links (store, more games, feedback mail)\n"
         "  --no-share           offer no sharing of the picture\n"
         "  --no-invitations     leave no \"come back\" invitation\n"
         "  --no-photos          no camera button and no album\n"
         "  --hide-pointer       draw no mouse pointer (touch screens)\n"
         "  --grab               keep the keyboard and mouse in the game's window\n"
         "  --lang CODE          grown-up texts in this language (de, pt_BR, ...; default: the desktop's)\n"
         "  --scan MODE          switch access: off, auto (one switch) or step (two switches)\n"
         "  --scan-seconds S     time auto scanning rests on each control (default 1.5)\n"
         "  --gallery            show the widget gallery instead of the game\n"
         "  --script FILE        run automation commands from FILE (- for standard input)\n"
         "  --headless           draw offscreen, no window or sound device (needs --script)\n"
         "  --help               show this help\n"
         "  --version            show the version\n"
         "Settings files, later wins and flags win over both: /etc/zestora/zestora.conf,\n"
         "  $XDG_CONFIG_HOME/zestora/zestora.conf (see man zestora); keys the system file\n"
         "  locks (lock = KEY...) stay as it sets them.\n"
         "Script commands, one a line (# starts a comment):\n"
         "  tap NAME|PATH, tap-at X Y, press X Y, release X Y, drag X1 Y1 X2 Y2 [FRAMES],\n"
         "  key back, key NAME (Left, Right, Up, Down, Tab, Shift+Tab, Return, Space, Escape,\n"
         "  Backspace), pad BUTTON (a, b, x, y, start, back, dpup, dpdown, dpleft, dpright),\n"
         "  wait SECONDS, frames N, screenshot FILE.png, dump, expect-top STATE, expect-depth N,\n"
         "  expect-focus NAME, wait-focus NAME (up to a minute of game time)\n"
         "  (positions in virtual units: origin at the centre, y up, the screen 720 high)\n";
}
