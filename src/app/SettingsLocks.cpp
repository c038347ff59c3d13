/*
 * Checks the key names of a lock line and, once the other sources have been read, puts those keys
 * back to the values in a snapshot of the options. Add collects names in options.locked; Restore
 * walks the snapshot's list, compares the two values as text through ValueOf and copies the real
 * fields through CopyKey. Restore must run after the user's file and the flags have been applied,
 * since a later change would stand. The lock list itself travels inside AppOptions.
 */
#include "app/SettingsLocks.h"

#include <algorithm>
#include <sstream>

#include "app/AutomationScript.h"

namespace {
// Every key of the settings file, and the options each one sets.
void CopyKey(const std::string &key, const AppOptions &from, AppOptions &to) {
  if (key == "size") {
    to.width = from.width;
    to.height = from.height;
  } else if (key == "fullscreen") {
    to.fullscreen = from.fullscreen;
  } else if (key == "display") {
    to.display = from.display;
  } else if (key == "sound") {
    to.sound = from.sound;
  } else if (key == "allow-screensaver") {
    to.allowScreensaver = from.allowScreensaver;
  } else if (key == "data-dir") {
    to.dataDir = from.dataDir;
  } else if (key == "pictures-dir") {
    to.picturesDir = from.picturesDir;
  } else if (key == "lang") {
    // The file's lang and --lang are kept apart (a bad code is blamed on its source); a lock
    // keeps the system file's, and no flag over it.
    to.lang = from.lang;
    to.settingsLang = from.settingsLang;
    to.settingsLangSource = from.settingsLangSource;
  } else if (key == "links") {
    to.links = from.links;
  } else if (key == "share") {
    to.share = from.share;
  } else if (key == "invitations") {
    to.invitations = from.invitations;
  } else if (key == "photos") {
    to.photos = from.photos;
  } else if (key == "pointer") {
    to.hidePointer = from.hidePointer;
  } else if (key == "grab") {
    to.grab = from.grab;
  } else if (key == "scan") {
    to.scan = from.scan;
  } else if (key == "scan-seconds") {
    to.scanSeconds = from.scanSeconds;
  }
}

} // namespace

const std::vector<std::string> &SettingsLocks::Keys() {
  // A name added here needs a branch in CopyKey and in ValueOf too: without the first, Add would
  // accept the lock but Restore would leave the changed value standing; without the second, no
  // note would tell of the change.
  static const std::vector<std::string> keys = {
      "size",        "fullscreen",   "display", "sound", "allow-screensaver",
      "data-dir",    "pictures-dir", "lang",    "links", "share",
      "invitations", "photos",       "pointer", "grab",  "scan",
      "scan-seconds"};
  return keys;
}

namespace {

std::string OnOff(bool on) { return on ? "on" : "off"; }

// A key's value as the settings file writes it.
std::string ValueOf(const std::string &key, const AppOptions &o) {
  if (key == "size")
    return std::to_string(o.width) + "x" + std::to_string(o.height);
  if (key == "fullscreen")
    return OnOff(o.fullscreen);
  if (key == "display")
    return std::to_string(o.display);
  if (key == "sound")
    return OnOff(o.sound);
  if (key == "allow-screensaver")
    return OnOff(o.allowScreensaver);
  if (key == "data-dir")
    return o.dataDir;
  if (key == "pictures-dir")
    return o.picturesDir;
  // The flag's code hides the file's. With lang = de in the system file and --lang de as a flag
  // the texts match, so Restore gives no note, though CopyKey still puts the fields back.
  if (key == "lang")
    return o.lang.empty() ? o.settingsLang : o.lang;
  if (key == "links")
    return OnOff(o.links);
  if (key == "share")
    return OnOff(o.share);
  if (key == "invitations")
    return OnOff(o.invitations);
  if (key == "photos")
    return OnOff(o.photos);
  if (key == "pointer")
    return o.hidePointer ? "hidden" : "shown";
  if (key == "grab")
    return OnOff(o.grab);
  if (key == "scan")
    return o.scan;
  if (key == "scan-seconds") {
    // A stream writes 1.5 as 1.5, where std::to_string would write a floating-point value as
    // 1.500000.
    std::ostringstream seconds;
    seconds << o.scanSeconds;
    return seconds.str();
  }
  return "";
}
} // namespace

std::optional<std::string> SettingsLocks::Add(const std::string &value,
                                              AppOptions &options) {
  std::istringstream words(value);
  std::vector<std::string> keys;
  // Names are gathered apart first, so a bad one later in the line leaves options.locked
  // untouched: "links foo" locks nothing.
  for (std::string key; words >> key;) {
    if (std::find(Keys().begin(), Keys().end(), key) == Keys().end())
      return "lock names \"" + key + "\", which is no settings key";
    keys.push_back(key);
  }
  if (keys.empty())
    return std::string(
        "lock needs the keys to lock, such as: lock = fullscreen links share");
  // IsLocked sees the list as it grows, so "links links", or a second lock line naming links
  // again, stores it once.
  for (const std::string &key : keys)
    if (!IsLocked(options, key))
      options.locked.push_back(key);
  return std::nullopt;
}

std::vector<std::string> SettingsLocks::Restore(const AppOptions &system,
                                                AppOptions &options,
                                                const std::string &systemFile) {
  std::vector<std::string> notes;
  for (const std::string &key : system.locked) {
    // The comparison comes before CopyKey, which would make both sides equal and lose the note.
    std::string kept = ValueOf(key, system);
    if (ValueOf(key, options) != kept)
      notes.push_back(EscapeControlBytes(key + " is locked by " + systemFile + " (" +
                                         (kept.empty() ? "unset" : kept) +
                                         "): the user's settings and flags leave it so"));
    CopyKey(key, system, options);
  }
  // ZestoraApp::Run later asks IsLocked about fullscreen on these options, so the list goes along
  // with the values.
  options.locked = system.locked;
  return notes;
}

bool SettingsLocks::IsLocked(const AppOptions &options,
                             const std::string &key) {
  return std::find(options.locked.begin(), options.locked.end(), key) !=
         options.locked.end();
}
