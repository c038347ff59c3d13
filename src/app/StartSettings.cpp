/*
 * Layers the settings files and then the flags onto one AppOptions, keeping a copy as it stood
 * after the first file so that SettingsLocks::Restore can undo later changes to locked keys.
 */
#include "app/StartSettings.h"

#include "app/SettingsFile.h"
#include "app/SettingsLocks.h"

StartSettings StartSettings::Read(const std::vector<std::string> &files,
                                  const std::vector<std::string> &args) {
  StartSettings result;
  AppOptions options;
  AppOptions system;
  for (size_t i = 0; i < files.size(); ++i) {
    for (std::string &warning : SettingsFile::Apply(files[i], options))
      result.warnings.push_back(std::move(warning));
    if (i == 0) {
      system = options;
    } else if (options.locked != system.locked) {
      // A lock in the user's own file would let anyone lock the grown-ups out
      // of their keys.
      result.warnings.push_back(files[i] + ": lock is read only from " +
                                files[0] + ", ignored here");
      options.locked = system.locked;
    }
  }
  result.command = CommandLine::Parse(args, options);
  if (result.command.action != CommandLine::Action::Run || files.empty())
    return result;
  AppOptions &o = result.command.options;
  result.notes = SettingsLocks::Restore(system, o, files[0]);
  // Comes after Restore, so a locked fullscreen = on cannot switch it back on in a headless run.
  if (o.headless)
    o.fullscreen = false;
  return result;
}
