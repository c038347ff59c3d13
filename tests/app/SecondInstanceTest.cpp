#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "RunZestora.h"
#include "platform/engine/InstanceLock.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 200; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}
}  // namespace

// While a game holds the data folder, a second start says so, leaves the running game a
// request to come forward and writes nothing there; a script it could not run fails.
TEST(SecondInstance, StopsWhileTheFolderIsHeld) {
  ZestoraFolder folder;
  fs::path data = folder.path / "data" / "zestora";
  fs::create_directories(data);
  {
    InstanceLock running(data.string());
    ASSERT_EQ(running.Current(), InstanceLock::State::Held);
    ZestoraRun second = folder.Run("--headless --script -", "frames 1\ndump\n");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("already running on the data folder " + data.string()), std::string::npos) << second.err;
    EXPECT_TRUE(second.out.empty()) << "no game ran";
    EXPECT_FALSE(fs::exists(data / "prefs.json"));
    EXPECT_TRUE(running.TakeRaiseRequest());
    EXPECT_FALSE(running.TakeRaiseRequest()) << "one request, taken once";
    // One that comes within the half second is taken at once when a watcher saw it: the
    // loop may sleep long after that call.
    ASSERT_TRUE(InstanceLock(data.string()).RequestRaise());
    EXPECT_TRUE(running.TakeRaiseRequest(true));
  }
  // Once the first game is gone the folder is free again.
  EXPECT_EQ(folder.Run("--headless --script -", "frames 1\n").exitCode, 0);
}

// A request is left the way every kept file is written: a symlink at its name is replaced,
// never followed (its target keeps its bytes), and a FIFO there is replaced, never waited on.
TEST(SecondInstance, TheRequestReplacesASymlinkOrAFifoAtItsName) {
  ZestoraFolder folder;
  fs::path data = folder.path / "data" / "zestora";
  fs::create_directories(data);
  fs::path outside = folder.path / "outside.txt";
  std::ofstream(outside) << "keep me";
  InstanceLock running(data.string());
  ASSERT_EQ(running.Current(), InstanceLock::State::Held);
  struct Case {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"symlink", [&] { fs::create_symlink(outside, data / "zestora.raise"); }},
      {"FIFO", [&] { ASSERT_EQ(::mkfifo((data / "zestora.raise").c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant();
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(InstanceLock(data.string()).RequestRaise());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "it waited on the file";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "zestora.raise")));
    EXPECT_TRUE(running.TakeRaiseRequest(true));
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "zestora.raise")));
  }
  std::ifstream in(outside);
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, "keep me");
}

// Two real games on one folder: the second exits at once (0, nothing to report as failed),
// and the first, still playing, takes the request to come forward.
TEST(SecondInstance, ARealSecondLaunchRaisesTheFirst) {
  ZestoraFolder folder;
  fs::path data = folder.path / "data" / "zestora";
  std::string xdg = "XDG_DATA_HOME=" + (folder.path / "data").string();
  std::vector<std::string> env = {xdg, "XDG_CONFIG_HOME=" + (folder.path / "config").string(), "SDL_VIDEODRIVER=dummy",
                                  "SDL_AUDIODRIVER=dummy", "HOME=" + folder.path.string()};
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = ZESTORA_BINARY, flag = "--nosound";
  char* argv[] = {program.data(), flag.data(), nullptr};
  pid_t first = 0;
  ASSERT_EQ(posix_spawn(&first, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
  // Playing once its lock is taken.
  bool started = WaitFor([&] { return InstanceLock(data.string()).Current() == InstanceLock::State::TakenByOther; });

  ZestoraRun second = started ? folder.Run("--nosound") : ZestoraRun{};
  bool raised = started && WaitFor([&] { return !fs::exists(data / "zestora.raise"); });
  ::kill(first, SIGTERM);  // SDL turns it into a quit request
  int status = 0;
  ::waitpid(first, &status, 0);

  ASSERT_TRUE(started) << "the first game never took its lock";
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
  EXPECT_TRUE(raised) << "the first game did not take the request";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first game quits cleanly";
}
