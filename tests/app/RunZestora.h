#pragma once
// Runs the built `zestora` program in a scratch folder and collects what it printed.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct ZestoraRun {
  int exitCode = -1;
  std::string out, err;
};

class ZestoraFolder {
 public:
  ZestoraFolder() {
    static int counter = 0;
    path = std::filesystem::temp_directory_path() /
           ("zestora-app-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(path);
  }
  ~ZestoraFolder() { std::filesystem::remove_all(path); }

  void Write(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
  std::string Read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  /// `zestora ARGS` run inside the folder, with `stdinText` on its standard input.
  ZestoraRun Run(const std::string& args, const std::string& stdinText = "") const {
    Write("stdin.txt", stdinText);
    // The folder stands in for the user's data and settings folders too.
    std::string command = "cd '" + path.string() + "' && XDG_DATA_HOME='" + (path / "data").string() +
                          "' XDG_CONFIG_HOME='" + (path / "config").string() + "' " + environment + " '" +
                          program + "' " + args + " < stdin.txt > stdout.txt 2> stderr.txt";
    int status = std::system(command.c_str());
    ZestoraRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Read("stdout.txt");
    run.err = Read("stderr.txt");
    return run;
  }

  std::filesystem::path path;
  /// Variables set (or, with `env -u NAME`, removed) for the run.
  std::string environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
  std::string program = ZESTORA_BINARY;
};
