#pragma once
// A scratch file for one fuzz process: the targets read stored files by path.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string FuzzFolder() {
  static const std::string folder = [] {
    std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string path = base + "/zestora-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(path);
    static std::string removeAtExit = path;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
    return path;
  }();
  return folder;
}

inline void WriteFuzzFile(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) __builtin_trap();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// Empties the folder between inputs, so set-aside copies do not pile up.
inline void ClearFuzzFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(FuzzFolder(), ec)) std::filesystem::remove_all(entry.path(), ec);
}
