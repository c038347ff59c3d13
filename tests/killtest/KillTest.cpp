#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "../app/RunZestora.h"
#include "../platform/sdl/HeadlessPlatform.h"
#include "album/AlbumPhotos.h"
#include "album/Thumbnails.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SafeFile.h"
#include "platform/linux/Trash.h"

extern char** environ;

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

// The album's side of the kept files, played by a helper process (this program again, with
// the helper test below chosen): photos made, their thumbnails written to the cache and the
// photos moved to a trash on the same file system or, copied, to one on another, without a
// pause. A child cannot answer the grown-ups' question a script meets before a delete, so
// the helper calls what the album calls once the question is answered.
constexpr const char* kHelperRoot = "ZESTORA_KILL_HELPER_ROOT";
constexpr const char* kHelperOtherTrash = "ZESTORA_KILL_HELPER_OTHER_TRASH";
constexpr int kPhotoWidth = 480, kPhotoHeight = 270;

TEST(KillHelper, TrashesAndCachesWithoutPause) {
  const char* root = std::getenv(kHelperRoot);
  const char* other = std::getenv(kHelperOtherTrash);
  if (!root || !other) GTEST_SKIP() << "only as the kill test's helper process";
  HeadlessPlatform codec(320, 180);
  ASSERT_TRUE(codec.ok);
  const fs::path album = fs::path(root) / "album", cache = fs::path(root) / "cache";
  const std::string trashes[] = {(fs::path(root) / "Trash").string(), other};
  fs::create_directories(album);
  for (int n = 0;; ++n) {
    std::vector<uint8_t> png;
    auto picture = SolidTexture(kPhotoWidth, kPhotoHeight, {uint8_t(n), uint8_t(n * 7), 40, 255}, TextureFormat::RGB24);
    ASSERT_TRUE(ImageCodec::Current()->EncodePng(*picture, png));
    std::string error;
    int taken = SafeFile::WriteAsNewFile(
        album.string(), [n](int i) { return "Zestora " + std::to_string(n) + "_" + std::to_string(i) + ".png"; }, 100,
        png.data(), png.size(), error);
    ASSERT_GE(taken, 0) << error;
    for (const AlbumPhoto& photo : ListAlbum(album.string())) {
      Thumbnails::Result made = Thumbnails::Thumbnail(photo, cache.string(), *ImageCodec::Current());
      ASSERT_NE(made.picture, nullptr) << made.why;
      ASSERT_FALSE(Trash::MoveToTrash(photo.path, trashes[n % 2], error).empty()) << error;
      std::error_code ignored;
      fs::remove(Thumbnails::CacheFile(photo, cache.string()), ignored);  // as the album does after a delete
    }
    if (n == 2) std::ofstream(fs::path(root) / "helper.log") << "busy\n";
  }
}

std::string PathLine(const std::string& info) {
  size_t at = info.find("Path=");
  return at == std::string::npos ? std::string() : info.substr(at + 5, info.find('\n', at) - at - 5);
}

// What is wrong with the album's kept files under `root` after a kill, or empty: every
// photo, cache entry and trashed photo is whole, and every trashed photo can be put back (its
// info is whole) or is still in the album (the kill came between the info and the move).
std::string CheckAlbumFiles(const fs::path& root, const fs::path& otherTrash) {
  auto whole = [](const fs::path& file, int width, int height) -> std::string {
    auto decoded = ImageCodec::Current()->Decode(file.string());
    if (!decoded) return file.string() + " is not a whole PNG (" + std::to_string(fs::file_size(file)) + " bytes)";
    if (decoded->Width() != width || decoded->Height() != height) return file.string() + " has the wrong size";
    return "";
  };
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root / "album", ec))
    if (entry.path().filename().string()[0] != '.')
      if (std::string found = whole(entry.path(), kPhotoWidth, kPhotoHeight); !found.empty()) return found;
  for (const auto& entry : fs::directory_iterator(fs::path(Thumbnails::CacheFolderOf((root / "cache").string())), ec))
    if (!SafeFile::IsTemporaryName(entry.path().filename().string()))
      if (std::string found = whole(entry.path(), 320, 180); !found.empty()) return found;
  std::set<std::string> trashedPaths, orphans;  // the Path lines of infos with and without a photo
  for (const fs::path& trash : {root / "Trash", otherTrash}) {
    for (const auto& entry : fs::directory_iterator(trash / "files", ec)) {
      const std::string name = entry.path().filename().string();
      if (SafeFile::IsTemporaryName(name)) continue;  // a copy a kill cut short: never named
      if (std::string found = whole(entry.path(), kPhotoWidth, kPhotoHeight); !found.empty()) return found;
      std::string info = Read(trash / "info" / (name + ".trashinfo"));
      if (info.rfind("[Trash Info]\nPath=", 0) != 0 || info.find("\nDeletionDate=") == std::string::npos ||
          info.back() != '\n')
        return (trash / "files" / name).string() + " is in the trash without a whole info file";
    }
    for (const auto& entry : fs::directory_iterator(trash / "info", ec)) {
      const std::string path = PathLine(Read(entry.path()));
      (fs::exists(trash / "files" / entry.path().stem()) ? trashedPaths : orphans).insert(path);
    }
  }
  // The info is written first: a kill before the move leaves it without its photo, which is
  // then still in the album, or was trashed again later under a name of its own.
  for (const std::string& path : orphans) {
    bool stillThere = trashedPaths.count(path) > 0;
    for (const auto& photo : fs::directory_iterator(root / "album", ec))
      stillThere = stillThere || Trash::EscapePath(photo.path().string()) == path;
    if (!stillThere && !path.empty()) return "an info file names " + path + ", which is nowhere: lost";
  }
  return "";
}

// Kills the helper at random moments while it moves photos to the trash and writes their
// thumbnails, and checks after every kill that nothing is lost and nothing is half written.
TEST(KillTest, TrashMovesAndThumbnailWritesLeaveEveryFileWhole) {
  HeadlessPlatform decoder(320, 180);
  ASSERT_TRUE(decoder.ok);
  const char* asked = std::getenv("ZESTORA_KILLS");
  const int kills = asked ? std::max(1, std::atoi(asked) / 2) : 8;
  uint64_t seed = std::random_device{}();
  std::mt19937_64 random(seed);
  ZestoraFolder folder;
  // A trash on another file system makes the move a copy; /dev/shm is one where it exists.
  fs::path other = fs::path(fs::exists("/dev/shm") ? "/dev/shm" : folder.path.string()) /
                   ("zestora-kill-trash-" + std::to_string(::getpid()));
  fs::create_directories(other);
  char self[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
  // Everything the child needs is made before the fork: between fork and exec it only opens,
  // duplicates and execs.
  std::vector<std::string> environment = {std::string(kHelperRoot) + "=" + folder.path.string(),
                                          std::string(kHelperOtherTrash) + "=" + (other / "Trash").string()};
  for (char** e = environ; *e; ++e) environment.push_back(*e);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string filter = "--gtest_filter=KillHelper.TrashesAndCachesWithoutPause";
  char* argv[] = {self, filter.data(), nullptr};
  int killedMidRun = 0;
  for (int i = 0; i < kills; ++i) {
    fs::remove(folder.path / "helper.log");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::execve(self, argv, envp.data());
      _exit(127);
    }
    int status = 0;
    bool running = true;
    for (int waited = 0; waited < 6000 && running; ++waited) {
      if (fs::exists(folder.path / "helper.log")) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      running = waitpid(pid, &status, WNOHANG) == 0;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(std::uniform_real_distribution<double>(0, 0.3)(random)));
    if (running && waitpid(pid, &status, WNOHANG) == 0) ++killedMidRun;
    ::kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    std::string found = CheckAlbumFiles(folder.path, other / "Trash");
    ASSERT_EQ(found, "") << "kill " << i + 1 << " (seed " << seed << ")";
  }
  std::error_code ignored;
  size_t trashed = 0;
  for (const fs::path& trash : {folder.path / "Trash", other / "Trash"})
    for (const auto& entry : fs::directory_iterator(trash / "files", ignored)) trashed += entry.is_regular_file();
  fs::remove_all(other, ignored);
  std::cout << kills << " kills of the album's writes, " << killedMidRun << " mid-run, " << trashed
            << " photos in the trashes (seed " << seed << ")\n";
  EXPECT_EQ(killedMidRun, kills) << "every kill must land while the helper works";
  EXPECT_GT(trashed, 0u);
}
}  // namespace
