#pragma once
// The desktop's trash (freedesktop trash layout): a trashed file sits in files/ under a free
// name, with info/NAME.trashinfo saying where it came from and when, so the desktop's file
// manager can put it back. Nothing is erased.
#include <string>

namespace Trash {
/// The user's home trash: $XDG_DATA_HOME/Trash, else ~/.local/share/Trash.
std::string HomeTrash();
/// Moves `file` into the trash folder `trash`; the name it got in files/, or empty with the
/// reason in `error` (the file is then where it was and no info file is left behind).
std::string MoveToTrash(const std::string& file, const std::string& trash, std::string& error);
/// `path` written the way a .trashinfo Path line wants it: bytes outside the unreserved set
/// and "/" as %XX.
std::string EscapePath(const std::string& path);
}  // namespace Trash
