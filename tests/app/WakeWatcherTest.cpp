// The watcher wakes a sleeping loop for a later launch's raise request and for a stop signal,
// and for nothing else written to the data folder.
#include "app/WakeWatcher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/engine/LoopWake.h"

namespace {
namespace fs = std::filesystem;
// Drives the watcher with real files in a per-process temporary folder and a byte through a pipe,
// counting the wakes that follow. The installed callback raises this counter, which is atomic
// because wakes arrive while the test's own thread is polling or asleep. The count runs on through
// the test, so the raise request waits for 1 and the stop signal for 2.
std::atomic<int> wakes{0};

bool WaitForWakes(int count) {
  // Polls up to 200 times at 5 ms, about a second, and stops early once the count is reached.
  for (int i = 0; i < 200 && wakes < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return wakes >= count;
}

TEST(WakeWatcher, WakesTheLoopForARaiseRequestAndAStopSignalOnly) {
  fs::path dir = fs::temp_directory_path() / ("zestora-wake-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  int signalPipe[2];
  ASSERT_EQ(pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK), 0);
  wakes = 0;
  LoopWake::Install([] { ++wakes; });
  {
    WakeWatcher watcher(dir.string(), signalPipe[0]);
    ASSERT_TRUE(watcher.Watching());
    EXPECT_TRUE(watcher.TakeRaiseSeen()) << "a request left before the watch is looked for once";
    EXPECT_FALSE(watcher.TakeRaiseSeen());

    std::ofstream(dir / "prefs.json") << "{}";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(wakes, 0) << "the game's own files wake nothing";

    std::ofstream(dir / "zestora.raise") << "raise\n";
    EXPECT_TRUE(WaitForWakes(1));
    EXPECT_TRUE(watcher.TakeRaiseSeen());

    char byte = 1;
    ASSERT_EQ(write(signalPipe[1], &byte, 1), 1);
    EXPECT_TRUE(WaitForWakes(2));
    EXPECT_FALSE(watcher.TakeRaiseSeen());
  }
  // The inner scope has already destroyed the watcher, so the callback and pipe outlive it.
  LoopWake::Install(nullptr);
  close(signalPipe[0]);
  close(signalPipe[1]);
  fs::remove_all(dir);
}
}  // namespace
