#include "platform/linux/Trash.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "platform/engine/SafeFile.h"

namespace fs = std::filesystem;

namespace {
constexpr int kMaxNameTries = 10000;

bool Unreserved(unsigned char c) {
  return std::isalnum(c) || std::strchr("-_.!~*'()/", c) != nullptr;
}

std::string LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// "photo.png", then "photo.2.png", "photo.3.png" ...
std::string Candidate(const fs::path& original, int n) {
  if (n == 1) return original.filename().string();
  return original.stem().string() + "." + std::to_string(n) + original.extension().string();
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Copies `from` (opened through the checked open: a regular file, never waited on, no symlink
// followed) into `to`, whole or not at all: the bytes go to a hidden temporary beside `to`,
// flushed to disk, which then takes the name. False with the system's reason, naming the step
// that failed (a full trash on another file system says so); the temporary is then gone.
bool CopyWhole(const fs::path& from, const fs::path& to, std::string& error) {
  SafeFile::ReadOutcome outcome = SafeFile::ReadOutcome::Read;
  size_t size = 0;
  std::string why;
  int in = SafeFile::OpenStored(from.string(), std::numeric_limits<size_t>::max(), SafeFile::Links::Refuse, outcome,
                                size, why);
  if (in < 0) {
    error = "cannot read " + from.string() + ": " + why;
    return false;
  }
  // Named as SafeFile names its temporaries, so one a kill left is swept by the next move.
  std::string temporary = (to.parent_path() / ("." + to.filename().string() + ".tmp-XXXXXX")).string();
  int out = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (out < 0) {
    error = "cannot create a file in " + to.parent_path().string() + ": " + std::strerror(errno);
    ::close(in);
    return false;
  }
  bool ok = true;
  char buffer[65536];
  while (ok) {
    ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read " + from.string() + ": " + std::strerror(errno);
      ok = false;
    } else if (n == 0) {
      break;
    } else if (!WriteAll(out, std::string(buffer, size_t(n)))) {
      error = "cannot write " + to.string() + ": " + std::strerror(errno ? errno : ENOSPC);
      ok = false;
    }
  }
  if (ok && ::fsync(out) != 0) {
    error = "cannot write " + to.string() + ": " + std::strerror(errno);
    ok = false;
  }
  if (::close(out) != 0 && ok) {
    error = "cannot write " + to.string() + ": " + std::strerror(errno);
    ok = false;
  }
  ::close(in);
  // The name was claimed with the info file: nothing else should stand there, and nothing is
  // replaced if something does.
  if (ok && ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno == EINVAL || errno == ENOSYS) {
      ok = ::link(temporary.c_str(), to.c_str()) == 0;
      if (!ok) error = "cannot name the copy " + to.string() + ": " + std::strerror(errno);
    } else {
      error = "cannot name the copy " + to.string() + ": " + std::strerror(errno);
      ok = false;
    }
  }
  ::unlink(temporary.c_str());
  return ok;
}

// Moves the file; across file systems a rename cannot, so the bytes are copied first and the
// original goes only once the copy is whole.
bool MoveFile(const fs::path& from, const fs::path& to, std::string& error) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  if (errno != EXDEV) {
    error = "cannot move it to " + to.string() + ": " + std::strerror(errno);
    return false;
  }
  if (!CopyWhole(from, to, error)) return false;
  if (::unlink(from.c_str()) != 0) {
    error = "copied to " + to.string() + " but cannot remove it: " + std::strerror(errno);
    ::unlink(to.c_str());
    return false;
  }
  return true;
}
}  // namespace

namespace Trash {

std::string HomeTrash() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/Trash";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/.local/share/Trash";
}

std::string EscapePath(const std::string& path) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    if (Unreserved(c)) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string MoveToTrash(const std::string& file, const std::string& trash, std::string& error) {
  std::error_code ec;
  fs::path source = fs::absolute(file, ec);
  struct stat st {};
  if (ec || ::lstat(source.c_str(), &st) != 0) {
    error = "no such file";
    return "";
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return "";
  }
  // The data folder above the trash may not exist yet on a fresh account.
  fs::create_directories(fs::path(trash).parent_path(), ec);
  fs::path files = fs::path(trash) / "files";
  fs::path info = fs::path(trash) / "info";
  for (const fs::path& folder : {fs::path(trash), files, info}) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      error = "cannot create " + folder.string() + ": " + std::strerror(errno);
      return "";
    }
  }
  SafeFile::SweepTemporaries(files.string());  // copies a kill left half made
  for (int n = 1; n <= kMaxNameTries; ++n) {
    std::string name = Candidate(source, n);
    fs::path infoFile = info / (name + ".trashinfo");
    // The info file is made first and exclusively: it claims the name against other trashers.
    int fd = ::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      error = "cannot write " + infoFile.string() + ": " + std::strerror(errno);
      return "";
    }
    if (fs::exists(fs::symlink_status(files / name))) {  // a file left without its info
      ::close(fd);
      ::unlink(infoFile.c_str());
      continue;
    }
    std::string text = "[Trash Info]\nPath=" + EscapePath(source.string()) + "\nDeletionDate=" + LocalNow() + "\n";
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    if (!written) {
      error = "cannot write " + infoFile.string() + ": " + std::strerror(code);
      ::unlink(infoFile.c_str());
      return "";
    }
    if (!MoveFile(source, files / name, error)) {
      ::unlink(infoFile.c_str());
      return "";
    }
    return name;
  }
  error = "no free name in the trash";
  return "";
}

}  // namespace Trash
