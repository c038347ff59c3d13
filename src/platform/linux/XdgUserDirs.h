#pragma once
// The user's named folders from $XDG_CONFIG_HOME/user-dirs.dirs (XDG user directories), read
// by the game itself so no helper program is needed. Lines look like
//   XDG_PICTURES_DIR="$HOME/Bilder"
// and a value is either "$HOME/..." or an absolute path; anything else is refused.
#include <cstddef>
#include <string>

namespace XdgUserDirs {
/// A user-dirs file is a dozen lines; anything larger is not one.
inline constexpr size_t kMaxFileBytes = 64 * 1024;
/// The folder `key` ("PICTURES") names in the text of a user-dirs file, with $HOME replaced by
/// `home`; empty when it is not set, is not absolute, or names the home folder itself (the
/// XDG way of switching a folder off). The last valid line wins, as in the shell.
std::string Parse(const std::string& fileText, const std::string& key, const std::string& home);
/// Parse() on the user's own file; empty when there is no file.
std::string Lookup(const std::string& key);
}  // namespace XdgUserDirs
