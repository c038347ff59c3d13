/*
 * Writes files so that a reader finds the earlier content or the new one, not a part: the bytes go
 * to a hidden temporary in the same folder, which is then moved to the final name. WriteAtomically
 * also flushes file and folder, WriteReplaceable leaves the flushes out, and WriteAsNewFile takes
 * the first free name without replacing anything. Reading goes through OpenStored, which checks
 * the file it has opened rather than its path. The two flushing writes also sweep out temporaries
 * left by killed ones.
 */
#include "platform/engine/SafeFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace {
namespace fs = std::filesystem;

// WriteTemporary builds names with this mark and IsTemporaryName looks for it; after a change,
// temporaries already on disk would no longer be swept.
constexpr const char* kTempMark = ".tmp-";
// A temporary this old belongs to a write that was killed; a live write takes milliseconds.
constexpr std::time_t kStaleTemporarySeconds = 600;

std::string Timestamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

std::string SystemError(const std::string& what, int code) { return what + ": " + std::strerror(code); }

// A bare file name has no parent, and "." stands for the current folder then.
std::string FolderOf(const std::string& path) {
  std::string dir = fs::path(path).parent_path().string();
  return dir.empty() ? "." : dir;
}

// One write may take fewer bytes than asked, so the loop goes on from where it stopped: if 4096 of
// 10000 are taken, the next call offers the other 5904. A size of 0 succeeds without a call.
bool WriteAll(int fd, const void* data, size_t size, std::string& error) {
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A return of 0 sets no errno, so it is reported as a full disk.
      error = SystemError("write", n < 0 ? errno : ENOSPC);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Atomic because one thread may set it while another is writing a file.
std::atomic<SafeFile::StorageFlush> storageFlush{nullptr};

// Nothing is reported from here: the file already has its name, and only how surely it outlasts a
// power cut is at stake. The hook runs even when the folder cannot be opened.
void SyncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  if (SafeFile::StorageFlush flush = storageFlush.load()) flush();
}

// Removes temporaries left in `dir` by writes that were killed long ago.
void SweepStaleTemporaries(const std::string& dir) {
  std::error_code ec;
  std::time_t now = std::time(nullptr);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (!SafeFile::IsTemporaryName(name)) continue;
    struct stat st {};
    // lstat looks at a link itself, not its target, so only regular files go. At 601 seconds a
    // temporary is removed, at 600 it stays, which keeps clear of a write still running in another
    // thread or process.
    if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > kStaleTemporarySeconds)
      ::unlink(it->path().c_str());
  }
}

// A hidden file next to `finalPath`, written, flushed and closed; empty with `error` set on failure.
std::string WriteTemporary(const std::string& finalPath, const void* data, size_t size, std::string& error,
                           bool flush = true) {
  std::string dir = FolderOf(finalPath);
  // Staying in the target's folder keeps the later rename within one file system. "prefs.json"
  // becomes ".prefs.json.tmp-" and six characters that mkostemp fills in place.
  std::string tmp = dir + "/." + fs::path(finalPath).filename().string() + kTempMark + "XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = SystemError("cannot create a file in " + dir, errno);
    return "";
  }
  bool ok = WriteAll(fd, data, size, error);
  // mkostemp makes the file readable by its owner alone; this opens it to other readers. From here
  // on each step is guarded by `ok`, so the first error is the one told.
  if (ok && ::fchmod(fd, 0644) != 0) ok = false, error = SystemError("chmod", errno);
  // Flushed before the rename: otherwise the new name could reach the disk ahead of the bytes, and
  // a power cut would leave an empty or partial file.
  if (ok && flush && ::fsync(fd) != 0) ok = false, error = SystemError("fsync", errno);
  // The close runs even after a failure, so the descriptor is not leaked.
  if (::close(fd) != 0 && ok) ok = false, error = SystemError("close", errno);
  if (!ok) {
    ::unlink(tmp.c_str());
    return "";
  }
  return tmp;
}

// rename() that fails with EEXIST instead of replacing; link() where the folder's file
// system cannot do that in one step.
int RenameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two codes mean that the kernel or file system lacks the call or its flag. Any other,
  // EEXIST included, is the real answer.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // link fails with EEXIST on a taken name too, so nothing is replaced. For a moment the file has
  // both names, then the temporary one goes.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
#else
  // A web page's file system has neither, and only the page's one thread writes in it: a
  // look before the rename is enough there.
  if (::access(to.c_str(), F_OK) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#endif
}
}  // namespace

namespace SafeFile {
void SetStorageFlush(StorageFlush flush) { storageFlush = flush; }

bool IsTemporaryName(const std::string& name) {
  // Searched from the end, as the final name may contain the mark itself. In ".a.tmp-Ab12Cd" the
  // mark is at 2 and the length is 2 + 5 + 6 = 13; a mark at 1 would leave no name between the dot
  // and it.
  size_t mark = name.rfind(kTempMark);
  return name.size() > 1 && name[0] == '.' && mark != std::string::npos && mark > 1 &&
         name.size() == mark + std::strlen(kTempMark) + 6;
}

namespace {
// A temporary beside `path` (fsynced when `sync`), renamed over it; false with `error` set.
bool WriteThenRename(const std::string& path, const void* data, size_t size, bool sync, std::string* error) {
  std::string why;
  std::string tmp = WriteTemporary(path, data, size, why, sync);
  if (!tmp.empty() && std::rename(tmp.c_str(), path.c_str()) != 0) {
    // The reason is taken before unlink, which may change errno.
    why = SystemError("rename", errno);
    ::unlink(tmp.c_str());
    // An empty name is the sign of failure for both lines below, whichever step failed.
    tmp.clear();
  }
  if (tmp.empty() && error) *error = why;
  return !tmp.empty();
}
}  // namespace

bool WriteAtomically(const std::string& path, const void* data, size_t size, std::string* error) {
  if (!WriteThenRename(path, data, size, true, error)) return false;
  // The rename itself reaches the disk only with its folder.
  SyncFolder(FolderOf(path));
  // Runs once this write's own temporary has its final name. What the sweep meets does not change
  // the result.
  SweepStaleTemporaries(FolderOf(path));
  return true;
}

// Without the flushes a power cut may leave the file empty or cut short, so this suits content
// that can be made again. It does not sweep either; SweepTemporaries does that for a folder.
bool WriteReplaceable(const std::string& path, const void* data, size_t size, std::string* error) {
  return WriteThenRename(path, data, size, false, error);
}

void SweepTemporaries(const std::string& folder) { SweepStaleTemporaries(folder); }

bool WriteAtomically(const std::string& path, const std::string& data, std::string* error) {
  return WriteAtomically(path, data.data(), data.size(), error);
}

// Writes the bytes once, then offers the temporary to nameFor(0), nameFor(1) and so on, and gives
// back the number that was free: with the first two taken, 2. On failure it gives -1 and the
// temporary is removed.
int WriteAsNewFile(const std::string& folder, const std::function<std::string(int)>& nameFor, int maxTries,
                           const void* data, size_t size, std::string& error) {
  if (maxTries < 1) {
    error = "no name to try";
    return -1;
  }
  std::string tmp = WriteTemporary(folder + "/" + nameFor(0), data, size, error);
  if (tmp.empty()) return -1;
  for (int i = 0; i < maxTries; ++i) {
    std::string path = folder + "/" + nameFor(i);
    int code = RenameNoReplace(tmp, path);
    if (code == 0) {
      SyncFolder(folder);
      SweepStaleTemporaries(folder);
      return i;
    }
    // Only a taken name is worth another try; any other error ends the search.
    if (code != EEXIST) {
      error = SystemError("rename", code);
      break;
    }
    if (i + 1 == maxTries) error = "every one of " + std::to_string(maxTries) + " names is taken";
  }
  ::unlink(tmp.c_str());
  return -1;
}

// On success the caller owns the descriptor and must close it; otherwise -1 comes back, with
// `outcome` and `error` telling why.
int OpenStored(const std::string& path, size_t maxBytes, Links links, ReadOutcome& outcome, size_t& size,
               std::string& error) {
  size = 0;
  // O_NONBLOCK: opening a FIFO must not wait for a writer; fstat then refuses it.
  int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    const int code = errno;
    // ELOOP has two meanings: with links refused, the path's last part may be a link; with links
    // followed, the links run in a circle, which counts as a failed read.
    outcome = code == ENOENT ? ReadOutcome::Missing
              : code == EISDIR || (code == ELOOP && links == Links::Refuse) ? ReadOutcome::NotRegular
                                                                              : ReadOutcome::Failed;
    error = code == ELOOP && links == Links::Refuse ? "a symbolic link" : std::strerror(code);
    return -1;
  }
  struct stat st {};
  outcome = ReadOutcome::Read;
  // Asking the open descriptor ties the checks to the file that will be read, even if the path is
  // given to another one meanwhile.
  if (::fstat(fd, &st) != 0) {
    error = std::strerror(errno);
    outcome = ReadOutcome::Failed;
  } else if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    outcome = ReadOutcome::NotRegular;
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    error = "larger than " + std::to_string(maxBytes) + " bytes";
    outcome = ReadOutcome::TooLarge;
  }
  if (outcome != ReadOutcome::Read) {
    ::close(fd);
    return -1;
  }
  size = static_cast<size_t>(st.st_size);
  return fd;
}

ReadOutcome ReadStored(const std::string& path, size_t maxBytes, std::string& out, std::string& error, Links links) {
  out.clear();
  ReadOutcome outcome = ReadOutcome::Read;
  size_t size = 0;
  int fd = OpenStored(path, maxBytes, links, outcome, size, error);
  if (fd < 0) return outcome;
  // The size found at opening only saves regrowth. The loop reads to the real end and tests the
  // limit before each append, so `out` does not pass maxBytes even if the file grows.
  out.reserve(size);
  char buffer[16384];
  while (outcome == ReadOutcome::Read) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      outcome = ReadOutcome::Failed;
    } else if (n == 0) {
      break;
    } else if (out.size() + static_cast<size_t>(n) > maxBytes) {
      error = "larger than " + std::to_string(maxBytes) + " bytes";
      outcome = ReadOutcome::TooLarge;  // it grew while being read
    } else {
      out.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  if (outcome != ReadOutcome::Read) {
    // A failed read hands back no partial content, and the reserved memory is let go too.
    out.clear();
    out.shrink_to_fit();
  }
  return outcome;
}

// Moves the file to a name beside it, ending in ".corrupt-" and the time, then "-2", "-3" and so
// on while that name is taken. symlink_status counts a link with no target as taken too.
std::string SetAside(const std::string& path, std::string& error) {
  std::string aside = path + ".corrupt-" + Timestamp();
  // Two set-asides within one second must not replace each other.
  for (int n = 2; fs::exists(fs::symlink_status(aside)) && n < 1000; ++n)
    aside = path + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path, aside, ec);
  error = ec ? ec.message() : "";
  // The name comes back even when the rename failed; an empty `error` is what tells that the file
  // was moved.
  return aside;
}
}  // namespace SafeFile
