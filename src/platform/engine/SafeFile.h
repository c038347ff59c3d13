#pragma once
// Files the game must never lose half of: written whole or not at all, and set aside (not
// deleted) when they cannot be read.
#include <string>

namespace SafeFile {
/// Writes `data` to a temporary file, flushes it to disk and renames it over `path`, so a
/// crash at any moment leaves the old file or the new one. False (nothing changed) on failure.
bool WriteAtomically(const std::string& path, const std::string& data);
/// Renames `path` to `path` + ".corrupt-" + a timestamp and returns that name; `error` gets
/// the reason when the rename fails.
std::string SetAside(const std::string& path, std::string& error);
}  // namespace SafeFile
