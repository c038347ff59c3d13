// Hostile files where the album's thumbnail cache keeps its entries: each is refused without
// waiting on it or decoding what it claims, the thumbnail is made again at its own size,
// leaving the album does not wait for the worker, and memory stays near where it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>

#include "AlbumFixture.h"
#include "album/ThumbnailWorker.h"
#include "album/Thumbnails.h"
#include "platform/engine/CacheFolder.h"
#include "platform/engine/PngHeader.h"
#include "platform/engine/SafeFile.h"
#include "support/PngBomb.h"

namespace fs = std::filesystem;
using S = GameState;

namespace {
long StatusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  return -1;
}
// The peak so far starts again from what is resident now (Linux's clear_refs).
bool ResetPeak() { return bool(std::ofstream("/proc/self/clear_refs") << "5"); }

TEST(PngBomb, IsARealPictureOfTheSizeItClaimsInAFewBytes) {
  std::string small = png_bomb::Make(300, 200);
  std::string why;
  EXPECT_EQ(PngHeader::Read(small.data(), small.size(), 8192, why), (PngSize{300, 200}));
  std::string bomb = png_bomb::Make(12000, 12000);
  EXPECT_LT(bomb.size(), Thumbnails::kMaxCacheBytes) << "small enough to be read whole";
  EXPECT_EQ(PngHeader::Read(bomb.data(), bomb.size(), 1 << 20, why), (PngSize{12000, 12000}));
}

class HostileCache : public AlbumGame {};

TEST_F(HostileCache, EachEntryIsMadeAgainAndLeavingTheAlbumNeverWaits) {
  // The bomb decodes with the game's own codec, so it is what it claims to be.
  const std::string small = png_bomb::Make(300, 200);
  auto decoded = ImageCodec::Current()->DecodePng(small.data(), small.size());
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->Width(), 300);

  AddPhoto(1);
  StartGame();
  const AlbumPhoto photo = ListAlbum(albumFolder).front();
  const std::string entry = Thumbnails::CacheFile(photo, CacheFolder::Path());
  struct Case {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0); }},
      {"a decompression bomb of 12000 x 12000",
       [&] { std::ofstream(entry, std::ios::binary) << png_bomb::Make(12000, 12000); }},
      {"a picture of the photo's own size",
       [&] { ASSERT_TRUE(WritePng(*SolidTexture(640, 360, {1, 2, 3, 255}, TextureFormat::RGB24), entry)); }},
      {"a picture a pixel too small",
       [&] { ASSERT_TRUE(WritePng(*SolidTexture(319, 180, {1, 2, 3, 255}, TextureFormat::RGB24), entry)); }},
      {"a symlink to /dev/zero", [&] { fs::create_symlink("/dev/zero", entry); }},
      {"a folder", [&] { fs::create_directories(entry); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ignored;
    fs::remove_all(entry, ignored);
    fs::create_directories(fs::path(entry).parent_path());
    c.plant();
    const bool peakKnown = ResetPeak();
    const long before = StatusKb("VmRSS:");

    AlbumPanel* album = OpenAlbum();
    ASSERT_NE(album, nullptr);
    std::shared_ptr<Texture> shown = CellPicture(0, 0);
    ASSERT_NE(shown, nullptr) << "no thumbnail";
    EXPECT_EQ(shown->Width(), 320);
    EXPECT_EQ(shown->Height(), 180);
    EXPECT_EQ(shown->GetPixel(5, 5), ColourOf(1)) << "the entry was shown, not made again";

    auto leaving = std::chrono::steady_clock::now();
    Tap(S::PhotoAlbum, "Home");
    Frames(2);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - leaving).count();
    EXPECT_EQ(Top(), S::MainMenu);
    EXPECT_LT(seconds, 1.0) << "leaving the album waited";
    for (int i = 0; i < 500 && ThumbnailWorker::RunningThreads() > 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(ThumbnailWorker::RunningThreads(), 0) << "the album's worker did not end";

    // Made again in its place: a plain file holding the thumbnail's own size.
    struct stat st {};
    ASSERT_EQ(::lstat(entry.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    std::string bytes, why;
    ASSERT_EQ(SafeFile::ReadStored(entry, Thumbnails::kMaxCacheBytes, bytes, why), SafeFile::ReadOutcome::Read) << why;
    EXPECT_EQ(PngHeader::Read(bytes.data(), bytes.size(), 8192, why), (PngSize{320, 180})) << why;

    // The bomb alone would take hundreds of megabytes decoded; a thumbnail takes a few hundred
    // kilobytes. The bound is generous for the sanitizers' own memory.
    const long grown = (peakKnown ? StatusKb("VmHWM:") : StatusKb("VmRSS:")) - before;
    EXPECT_LT(grown, 96 * 1024) << "the album's visit took " << grown / 1024 << " MB more";
  }
  EXPECT_EQ(Log::Count("Album:", LogLevel::Warning), 0) << "the photo itself is fine";
}
}  // namespace
