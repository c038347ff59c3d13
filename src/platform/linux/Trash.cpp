#include "platform/linux/Trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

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
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Moves the file; across file systems a rename cannot, so the bytes are copied first and the
// original goes only once the copy is whole.
bool MoveFile(const fs::path& from, const fs::path& to, std::string& error) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  if (errno != EXDEV) {
    error = std::strerror(errno);
    return false;
  }
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::none, ec);
  if (!ec) fs::remove(from, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(to, ignored);
    error = ec.message();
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
    ::close(fd);
    if (!written) {
      error = "cannot write " + infoFile.string();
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
