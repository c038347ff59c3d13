// A program drives the game through a pipe, one line at a time: it reads each dump before it
// writes the next line, so the game must run a line as it arrives and hand each dump over
// whole at once. The dumps also show the background tune staying the same all game.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "RunZestora.h"
#include "ScriptToEating.h"

namespace {
class PipedGame {
 public:
  explicit PipedGame(const ZestoraFolder& folder) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, STDERR_FILENO);
      close(in[1]);
      close(out[0]);
      if (chdir(folder.path.c_str()) != 0) _exit(126);
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("XDG_DATA_HOME", (folder.path / "data").c_str(), 1);
      setenv("XDG_CONFIG_HOME", (folder.path / "config").c_str(), 1);
      execl(ZESTORA_BINARY, ZESTORA_BINARY, "--headless", "--script", "-", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toGame_ = in[1];
    fromGame_ = out[0];
  }
  ~PipedGame() {
    if (toGame_ >= 0) close(toGame_);
    if (fromGame_ >= 0) close(fromGame_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  void CloseInput() {
    close(toGame_);
    toGame_ = -1;
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool Started() const { return pid_ > 0 && toGame_ >= 0; }

  void Send(const std::string& lines) { ASSERT_EQ(write(toGame_, lines.data(), lines.size()), ssize_t(lines.size())); }

  // The next dump, read within 60 s while the game's standard input stays open; null when
  // none came whole (the game waited for more input, or died).
  nlohmann::json ReadDump() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      size_t end = buffer_.find("\n}\n");
      if (buffer_.rfind("{\n", 0) == 0 && end != std::string::npos) {
        std::string text = buffer_.substr(0, end + 3);
        buffer_.erase(0, end + 3);
        return nlohmann::json::parse(text, nullptr, false);
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return nullptr;
      pollfd p{fromGame_, POLLIN, 0};
      if (poll(&p, 1, int(left.count())) <= 0) return nullptr;
      char chunk[65536];
      ssize_t got = read(fromGame_, chunk, sizeof chunk);
      if (got <= 0) return nullptr;
      buffer_.append(chunk, size_t(got));
    }
  }

 private:
  pid_t pid_ = -1;
  int toGame_ = -1, fromGame_ = -1;
  std::string buffer_;
};

}  // namespace

TEST(PipeDriven, EachDumpArrivesBeforeTheNextLineAndTheTuneStaysTheSame) {
  ZestoraFolder folder;
  PipedGame game(folder);
  ASSERT_TRUE(game.Started());
  // The way to the eating screen in three pieces: to the menu, to the making screen, to eating.
  const std::string script = kScriptToEating;
  const size_t play = script.find("tap Play\n"), patty = script.find("tap PattyGrid");
  ASSERT_NE(play, std::string::npos);
  ASSERT_NE(patty, std::string::npos);
  struct Piece {
    std::string lines;
    const char* top;
  } pieces[] = {
      {script.substr(0, play), "MainMenu"},
      {script.substr(play, patty - play), "BurgurMakingPanel"},
      {script.substr(patty), "BurgurEatingPanel"},
  };
  for (const Piece& piece : pieces) {
    game.Send(piece.lines + "dump\n");
    nlohmann::json dump = game.ReadDump();
    ASSERT_TRUE(dump.is_object()) << "no whole dump came back on the way to " << piece.top;
    EXPECT_EQ(dump["top"], piece.top);
    EXPECT_EQ(dump["music"], "MenuBG") << "on " << piece.top;
  }
  // The end of standard input ends the script like the end of a file.
  game.CloseInput();
  EXPECT_EQ(game.Wait(), 0);
}
