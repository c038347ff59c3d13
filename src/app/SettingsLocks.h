#pragma once
// Keys the system settings file locks (`lock = fullscreen links share`): a
// school's kiosk set-up that neither a user's file nor a flag can undo.
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace SettingsLocks {
/// Reads a `lock` line's keys into `options.locked`; an unknown key refuses the
/// whole line, why in one line.
std::optional<std::string> Add(const std::string &value, AppOptions &options);

/// Puts the locked keys back to the system file's values; for each one
/// something else had changed, one line saying it stayed.
std::vector<std::string> Restore(const AppOptions &system, AppOptions &options,
                                 const std::string &systemFile);

/// Every key of the settings file but `lock` itself: the keys a lock may name.
const std::vector<std::string> &Keys();

bool IsLocked(const AppOptions &options, const std::string &key);
} // namespace SettingsLocks
