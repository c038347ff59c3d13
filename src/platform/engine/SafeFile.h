#pragma once
// Files the game must never lose half of: written whole or not at all, and set aside (not
// deleted) when they cannot be read. Plain functions with no shared state, so a worker
// thread may call them.
#include <cstddef>
#include <functional>
#include <string>

namespace SafeFile {
/// Writes `size` bytes to a temporary file in the same folder, flushes it to disk and renames
/// it over `path`, so a crash at any moment leaves the old file or the new one. A symlink at
/// `path` is replaced, never written through. False on failure: the old file is untouched,
/// the temporary is gone and `error` (when given) holds the system's reason.
bool WriteAtomically(const std::string& path, const void* data, size_t size, std::string* error = nullptr);
bool WriteAtomically(const std::string& path, const std::string& data, std::string* error = nullptr);

/// Like WriteAtomically, but never replaces anything: the file gets the first of
/// nameFor(0), nameFor(1), ... (names inside `folder`, up to `maxTries`) that is free.
/// Returns the index of the name taken, or -1 with `error` set.
int WriteAsNewFile(const std::string& folder, const std::function<std::string(int)>& nameFor,
                           int maxTries, const void* data, size_t size, std::string& error);

/// Like WriteAtomically, without the flushes to disk: for files that can always be made again
/// (a cache). A reader still never sees half a file, and nothing at `path` is written through.
/// It leaves the folder's sweep to the caller (SweepTemporaries), as a cache writes many files.
bool WriteReplaceable(const std::string& path, const void* data, size_t size, std::string* error = nullptr);
/// Removes the temporaries that writes killed long ago left in `folder`.
void SweepTemporaries(const std::string& folder);

enum class ReadOutcome { Read, Missing, NotRegular, TooLarge, Failed };
enum class Links { Follow, Refuse };
/// The one checked open of a stored file: read-only, never waiting on it (O_NONBLOCK), a
/// symlink refused when asked (O_NOFOLLOW), and anything but a regular file of at most
/// `maxBytes` (a FIFO, a device, a folder) closed at once. Returns the descriptor, or -1 with
/// `outcome` and `error` saying why; `size` gets the file's size.
int OpenStored(const std::string& path, size_t maxBytes, Links links, ReadOutcome& outcome, size_t& size,
               std::string& error);
/// Reads a stored file whole through OpenStored.
ReadOutcome ReadStored(const std::string& path, size_t maxBytes, std::string& out, std::string& error,
                       Links links = Links::Follow);

/// Renames `path` to `path` + ".corrupt-" + a timestamp and returns that name; `error` gets
/// the reason when the rename fails.
std::string SetAside(const std::string& path, std::string& error);

/// Whether `name` is one of the temporaries WriteAtomically makes (hidden, ".tmp-" inside).
bool IsTemporaryName(const std::string& name);

/// Where storage keeps files in memory until told (a web page's IndexedDB), the backend's
/// call that takes a written folder to storage; it runs after every write (nullptr: none).
using StorageFlush = void (*)();
void SetStorageFlush(StorageFlush flush);
}  // namespace SafeFile
