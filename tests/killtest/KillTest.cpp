#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "../app/RunZestora.h"
#include "../platform/sdl/HeadlessPlatform.h"
#include "platform/engine/Resources.h"

namespace fs = std::filesystem;

namespace {
// Plays to the eating screen, then takes photos and shares pictures as fast as a script can:
// every camera tap writes a photo and saves the preferences, every share writes Zestora.png.
// With the rating done no popup is up, so the house card comes on this first game and is closed.
// A share asks the grown-ups' question; closing it lets the next round photograph again.
std::string BusyScript(int rounds) {
  std::string script =
      "wait 1.5\ntap Play\nwait 1\ntap PattyGrid/Patty1\nwait 0.5\n"
      "tap Bun\nwait 1\ntap BunGrid/0.0\nwait 1.5\ntap BurgurMakingPanel/Next\nwait 0.5\n"
      "tap AddOnPanel/Next\nwait 3.5\ntap HouseInterstitial/Close\nwait 0.5\nexpect-top BurgurEatingPanel\n";
  for (int i = 0; i < rounds; ++i) script += "tap CameraButton\nwait 0.4\ntap ShareButton\nframes 2\ntap GrownUpGate/Overlay/Close\nwait 0.3\n";
  return script;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What is wrong with the kept files in `data`, or empty: each one is whole and readable.
std::string CheckKeptFiles(const fs::path& data, int width, int height) {
  for (const char* name : {"prefs.json", "notifications.json"}) {
    if (!fs::exists(data / name)) continue;
    nlohmann::json doc = nlohmann::json::parse(Read(data / name), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::string(name) + " is not a whole JSON object";
  }
  std::vector<fs::path> pictures;
  if (fs::exists(data / "Zestora.png")) pictures.push_back(data / "Zestora.png");
  std::error_code ec;
  for (fs::recursive_directory_iterator it(data / "Pictures", ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) pictures.push_back(it->path());
  for (const fs::path& picture : pictures) {
    std::string name = picture.filename().string();
    if (name[0] == '.') continue;  // a temporary of a write that was killed; never shown
    auto decoded = ImageCodec::Current()->Decode(picture.string());
    if (!decoded) return picture.string() + " is not a whole PNG (" + std::to_string(fs::file_size(picture)) + " bytes)";
    if (decoded->Width() != width || decoded->Height() != height) return picture.string() + " has the wrong size";
  }
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
      return "a kept file was found unreadable and set aside: " + entry.path().string();
  return "";
}

// One lane of kills in its own folder: runs the game and kills it with SIGKILL at a random
// moment after its first photo, `kills` times, checking the kept files after each kill.
struct Lane {
  int kills = 0;
  uint64_t seed = 0;
  int killedMidRun = 0;
  std::string problem;

  void Run(const fs::path& root, int width, int height) {
    std::mt19937_64 random(seed);
    fs::create_directories(root / "data");
    // Consent given and rating done, so every run takes the same way to the eating screen.
    std::ofstream(root / "data" / "prefs.json") << R"({"ADS_ENABLED": 1, "isRateDone": 1})";
    std::ofstream(root / "busy.txt") << BusyScript(30);
    std::string command = "cd '" + root.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec '" +
                          ZESTORA_BINARY + "' --headless --size " + std::to_string(width) + "x" +
                          std::to_string(height) + " --data-dir data --script busy.txt > /dev/null 2> game.log";
    for (int i = 0; i < kills && problem.empty(); ++i) {
      fs::remove(root / "game.log");
      pid_t pid = fork();
      if (pid < 0) {
        problem = "fork failed";
        return;
      }
      if (pid == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
      }
      // From the first photo on, the game writes photos, shares and preferences without pause.
      // The first kill of a lane waits for a finished share as well, so that every lane has
      // a share picture to check however slow the machine is.
      const char* busyFrom = i == 0 ? "Share sheet: \"" : "Gallery: saved";
      int status = 0;
      bool running = true;
      for (int waited = 0; waited < 12000 && running; ++waited) {
        if (Read(root / "game.log").find(busyFrom) != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        running = waitpid(pid, &status, WNOHANG) == 0;
      }
      std::this_thread::sleep_for(std::chrono::duration<double>(std::uniform_real_distribution<double>(0, 0.6)(random)));
      if (running && waitpid(pid, &status, WNOHANG) == 0) ++killedMidRun;
      ::kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      std::string found = CheckKeptFiles(root / "data", width, height);
      if (!found.empty()) problem = "kill " + std::to_string(i + 1) + " (seed " + std::to_string(seed) + "): " + found;
    }
  }
};

// Kills the game at random moments while it saves, photographs and shares, and checks after
// every kill that each kept file is a whole old or new version. The short form runs in make
// test; `make killtest KILLS=N` runs the long one. Lanes in their own folders run side by side.
TEST(KillTest, KeptFilesAreWholeAfterEveryKill) {
  HeadlessPlatform decoder(320, 180);
  ASSERT_TRUE(decoder.ok);
  const char* asked = std::getenv("ZESTORA_KILLS");
  int total = asked ? std::atoi(asked) : 12;
  const int laneCount = 4, width = 480, height = 270;  // small frames: more writes per second
  uint64_t seed = std::random_device{}();
  ZestoraFolder folder;
  std::vector<Lane> lanes(laneCount);
  std::vector<std::thread> threads;
  for (int i = 0; i < laneCount; ++i) {
    lanes[size_t(i)].kills = total / laneCount + (i < total % laneCount);
    lanes[size_t(i)].seed = seed + uint64_t(i);
    threads.emplace_back([&, i] { lanes[size_t(i)].Run(folder.path / ("lane" + std::to_string(i)), width, height); });
  }
  for (std::thread& t : threads) t.join();
  int midRun = 0;
  for (const Lane& lane : lanes) {
    EXPECT_EQ(lane.problem, "");
    midRun += lane.killedMidRun;
  }
  std::cout << total << " kills, " << midRun << " while the game was writing (seed " << seed << ")\n";
  EXPECT_GE(midRun, total * 3 / 4) << "most kills must land while the game runs";
  for (int i = 0; i < laneCount; ++i)
    EXPECT_TRUE(fs::exists(folder.path / ("lane" + std::to_string(i)) / "data" / "Zestora.png")) << "lane " << i << " never shared";
}
}  // namespace
