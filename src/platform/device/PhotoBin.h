#pragma once
// Where a photo the player deletes from the album goes; the backend decides (the desktop's
// trash, the browser's storage).
#include <string>

namespace PhotoBin {
/// Takes `file` out of the album. What happened in a few words for the log ("moved to the
/// trash as NAME"), or empty with the reason in `error` (the file is then where it was).
std::string Discard(const std::string& file, std::string& error);
}  // namespace PhotoBin
