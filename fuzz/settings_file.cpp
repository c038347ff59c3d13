// Any bytes as a grown-up's settings file: every warning is one line of printable ASCII, and
// the settings it took, written back as a file, read back the same without a warning.
#include <cstdio>
#include <string>

#include "FuzzFile.h"
#include "app/SettingsFile.h"
#include "platform/engine/ProcessState.h"

namespace {
std::string Switch(bool on) { return on ? "on" : "off"; }

// The settings as a file that says each of them.
std::string Written(const AppOptions& o) {
  std::string text = "size = " + std::to_string(o.width) + "x" + std::to_string(o.height) + "\n";
  if (o.display) text += "display = " + std::to_string(o.display) + "\n";  // sets fullscreen: before it
  text += "fullscreen = " + Switch(o.fullscreen) + "\nsound = " + Switch(o.sound) +
          "\nallow-screensaver = " + Switch(o.allowScreensaver) + "\nlinks = " + Switch(o.links) +
          "\nshare = " + Switch(o.share) + "\ninvitations = " + Switch(o.invitations) + "\nphotos = " +
          Switch(o.photos) + "\ngrab = " + Switch(o.grab) + "\npointer = " + (o.hidePointer ? "hidden" : "shown") +
          "\n";
  char seconds[40];
  std::snprintf(seconds, sizeof seconds, "%.17g", o.scanSeconds);  // every bit of the double
  text += "scan = " + o.scan + "\nscan-seconds = " + seconds + "\n";
  if (!o.locked.empty()) {
    text += "lock =";
    for (const std::string& key : o.locked) text += " " + key;
    text += "\n";
  }
  if (!o.dataDir.empty()) text += "data-dir = " + o.dataDir + "\n";
  if (!o.picturesDir.empty()) text += "pictures-dir = " + o.picturesDir + "\n";
  if (!o.settingsLang.empty()) text += "lang = " + o.settingsLang + "\n";
  return text;
}

bool Same(const AppOptions& a, const AppOptions& b) {
  return a.width == b.width && a.height == b.height && a.fullscreen == b.fullscreen && a.display == b.display &&
         a.sound == b.sound && a.allowScreensaver == b.allowScreensaver && a.links == b.links && a.share == b.share &&
         a.invitations == b.invitations && a.dataDir == b.dataDir && a.picturesDir == b.picturesDir &&
         a.settingsLang == b.settingsLang && a.lang == b.lang && a.photos == b.photos && a.grab == b.grab &&
         a.hidePointer == b.hidePointer && a.locked == b.locked && a.scan == b.scan && a.scanSeconds == b.scanSeconds;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ClearFuzzFolder();
  ProcessState::Reset();
  const std::string path = FuzzFolder() + "/zestora.conf";
  WriteFuzzFile(path, data, size);
  AppOptions options;
  for (const std::string& warning : SettingsFile::Apply(path, options)) {
    if (warning.empty()) __builtin_trap();
    for (unsigned char c : warning)
      if (c < 0x20 || c >= 0x7f) __builtin_trap();
  }
  if (!options.lang.empty()) __builtin_trap();  // the file's lang never passes for --lang
  const std::string again = FuzzFolder() + "/again.conf";
  const std::string text = Written(options);
  WriteFuzzFile(again, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  AppOptions reread;
  if (!SettingsFile::Apply(again, reread).empty() || !Same(options, reread)) __builtin_trap();
  return 0;
}
