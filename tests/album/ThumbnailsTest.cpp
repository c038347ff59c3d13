/*
 * Checks how album photos are listed and ordered, and how their thumbnails are shrunk, cached and
 * refused, using real files in a temporary folder. The fixture writes PNGs into an album folder
 * and takes back the entries that listing yields, so paths, sizes and times come from the disk.
 * Those entries go to the thumbnail calls, whose outcome tells a fresh picture from a cached one
 * and a broken file from a missing one. The ordering test needs no files and runs without the
 * fixture.
 */
#include "album/Thumbnails.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../platform/sdl/HeadlessPlatform.h"
#include "album/AlbumPhotos.h"
#include "platform/engine/Resources.h"

namespace fs = std::filesystem;

namespace {
class ThumbnailsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform.ok);
    // The process id keeps test processes running at the same time out of each other's folders;
    // the removal below clears what an earlier process with the same id may have left.
    root = fs::temp_directory_path() / ("zestora-thumbs-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "album");
  }
  void TearDown() override { fs::remove_all(root); }

  // Writes a solid picture and returns its entry from the listing. If the listing leaves it out,
  // the test fails and gets an empty entry.
  AlbumPhoto Photo(const std::string& name, Color32 color, int w = 640, int h = 360) {
    fs::path file = root / "album" / name;
    EXPECT_TRUE(WritePng(*SolidTexture(w, h, color, TextureFormat::RGB24), file.string()));
    for (const AlbumPhoto& p : ListAlbum((root / "album").string()))
      if (p.name == name) return p;
    ADD_FAILURE() << name << " is not listed";
    return {};
  }
  // SetUp does not create this folder, so the first thumbnail stored also shows that a missing
  // cache folder is no obstacle.
  std::string Cache() const { return (root / "cache").string(); }
  static ImageCodec& Codec() { return *ImageCodec::Current(); }

  HeadlessPlatform platform;
  fs::path root;
};

TEST(AlbumOrder, NewestFirstThenTheHigherNumber) {
  auto photo = [](std::string name, int64_t t) { return AlbumPhoto{"/a/" + name, name, 1, t}; };
  // Time decides first: number 11 comes last because its time is 1. Among the three at time 5, 10
  // precedes 9, which plain text order would reverse, and 10 precedes 010 although the numbers are
  // equal.
  std::vector<AlbumPhoto> photos = {photo("Zestora_9_1.png", 5), photo("Zestora_10_1.png", 5),
                                    photo("Zestora_2_1.png", 9), photo("Zestora_11_1.png", 1),
                                    photo("Zestora_010_1.png", 5)};
  std::sort(photos.begin(), photos.end(), NewerFirst);
  std::vector<std::string> names;
  for (const AlbumPhoto& p : photos) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Zestora_2_1.png", "Zestora_10_1.png", "Zestora_010_1.png",
                                             "Zestora_9_1.png", "Zestora_11_1.png"}));
}

TEST_F(ThumbnailsTest, ListsOnlyRegularPngFiles) {
  Photo("b.png", {1, 2, 3, 255});
  Photo("A.PNG", {1, 2, 3, 255});
  std::ofstream(root / "album" / "notes.txt") << "x";
  std::ofstream(root / "album" / ".png") << "x";
  fs::create_directories(root / "album" / "folder.png");
  // Opening a FIFO for reading blocks until a writer appears, so listing it as a photo could stall
  // whoever reads it.
  ASSERT_EQ(::mkfifo((root / "album" / "pipe.png").c_str(), 0600), 0);
  std::vector<std::string> names;
  for (const AlbumPhoto& p : ListAlbum((root / "album").string())) names.push_back(p.name);
  // Sorted by name because the order of the listing is not under test here; capitals come before
  // small letters.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"A.PNG", "b.png"}));
  EXPECT_TRUE(ListAlbum((root / "missing").string()).empty());
  EXPECT_TRUE(ListAlbum("").empty());
}

TEST_F(ThumbnailsTest, ShrinkKeepsTheShapeAndAveragesEachBlock) {
  auto picture = Texture::Create(4, 2, TextureFormat::RGB24);
  // Left half black and white columns, right half red: 2×2 blocks average to grey and red.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      picture->SetPixel(x, y, x < 2 ? Color32{uint8_t(x ? 255 : 0), uint8_t(x ? 255 : 0), uint8_t(x ? 255 : 0), 255}
                                    : Color32{200, 0, 0, 255});
  auto small = Thumbnails::Shrink(picture, 2, 2);
  ASSERT_EQ(small->Width(), 2);
  ASSERT_EQ(small->Height(), 1);
  // Two black and two white pixels average to 127.5, so the expected 128 also pins the rounding.
  EXPECT_EQ(small->GetPixel(0, 0), (Color32{128, 128, 128, 255}));
  EXPECT_EQ(small->GetPixel(1, 0), (Color32{200, 0, 0, 255}));
  // Compares the pointers, so an equal copy would fail.
  EXPECT_EQ(Thumbnails::Shrink(picture, 8, 8), picture) << "a picture that fits is not copied";

  auto photo = Thumbnails::Shrink(SolidTexture(1280, 720, {9, 9, 9, 255}), Thumbnails::kMaxWidth,
                                  Thumbnails::kMaxHeight);
  EXPECT_EQ(photo->Width(), 320);
  EXPECT_EQ(photo->Height(), 180);
}

TEST_F(ThumbnailsTest, MadeOnceThenReadFromTheCacheAndMadeAgainWhenThePhotoChanges) {
  AlbumPhoto photo = Photo("one.png", {250, 100, 0, 255}, 1280, 720);
  Thumbnails::Result made = Thumbnails::Thumbnail(photo, Cache(), Codec());
  ASSERT_EQ(made.outcome, Thumbnails::Outcome::Made) << made.why;
  EXPECT_EQ(made.picture->Width(), 320);
  EXPECT_EQ(made.picture->GetPixel(5, 5), (Color32{250, 100, 0, 255}));
  ASSERT_TRUE(fs::exists(Thumbnails::CacheFile(photo, Cache())));

  Thumbnails::Result cached = Thumbnails::Thumbnail(photo, Cache(), Codec());
  EXPECT_EQ(cached.outcome, Thumbnails::Outcome::FromCache);
  EXPECT_EQ(cached.picture->GetPixel(5, 5), (Color32{250, 100, 0, 255}));

  // A corrupt cache entry is made again, not shown.
  std::ofstream(Thumbnails::CacheFile(photo, Cache()), std::ios::trunc) << "junk";
  // The entry's name still matches the unchanged photo, so only its content can give it away.
  EXPECT_EQ(Thumbnails::Thumbnail(photo, Cache(), Codec()).outcome, Thumbnails::Outcome::Made);

  // The same name with other pixels and another time is another key.
  AlbumPhoto changed = photo;
  changed.modifiedNs += 1000;
  changed.size += 1;
  EXPECT_NE(Thumbnails::CacheFile(changed, Cache()), Thumbnails::CacheFile(photo, Cache()));
  AlbumPhoto elsewhere = photo;
  // Name, size and time stay equal here, so the path alone must change the key.
  elsewhere.path = "/elsewhere/one.png";
  EXPECT_NE(Thumbnails::CacheFile(elsewhere, Cache()), Thumbnails::CacheFile(photo, Cache()));
}

TEST_F(ThumbnailsTest, BrokenForeignAndMissingFilesAreToldApart) {
  AlbumPhoto good = Photo("good.png", {1, 2, 3, 255});
  std::string png;
  {
    std::ifstream in(good.path, std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The 8-byte signature and the 25-byte IHDR chunk, with no pixel data. The width is the
  // big-endian number at bytes 16 to 19; the chunk's checksum keeps its old value, yet the reason
  // must name the size.
  std::string huge = png.substr(0, 33);
  huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x00, huge[19] = 0x00;  // 65536 wide
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"text.png", "hello, I am not a picture", "not a PNG"},
      {"empty.png", "", "not a PNG"},
      {"cut.png", png.substr(0, png.size() / 2), "cannot be read"},
      {"huge.png", huge, "65536x"},  // refused before the decoder sees it
  };
  for (const Case& c : cases) {
    // Built by hand because Photo can only write valid pictures.
    AlbumPhoto photo{(root / "album" / c.name).string(), c.name, c.bytes.size(), 1};
    std::ofstream(photo.path, std::ios::binary) << c.bytes;
    // The thumbnail and the full view must refuse the same file for the same reason.
    for (bool full : {false, true}) {
      Thumbnails::Result r = full ? Thumbnails::FullPhoto(photo, Codec()) : Thumbnails::Thumbnail(photo, Cache(), Codec());
      EXPECT_EQ(r.outcome, Thumbnails::Outcome::Broken) << c.name;
      EXPECT_EQ(r.picture, nullptr) << c.name;
      EXPECT_NE(r.why.find(c.why), std::string::npos) << c.name << ": " << r.why;
    }
  }
  // Also built by hand, since the listing leaves FIFOs out. Nothing ever writes to this one, so a
  // blocking open would never return.
  AlbumPhoto pipe{(root / "album" / "pipe.png").string(), "pipe.png", 0, 1};
  ASSERT_EQ(::mkfifo(pipe.path.c_str(), 0600), 0);
  EXPECT_EQ(Thumbnails::Thumbnail(pipe, Cache(), Codec()).outcome, Thumbnails::Outcome::Broken) << "and no hang";
  AlbumPhoto gone = good;
  // The entry outlives its file, as when a photo is deleted after listing. No thumbnail of it was
  // made earlier in this test, so the cache has none to offer.
  fs::remove(gone.path);
  EXPECT_EQ(Thumbnails::Thumbnail(gone, Cache(), Codec()).outcome, Thumbnails::Outcome::Missing);
  EXPECT_EQ(Thumbnails::FullPhoto(gone, Codec()).outcome, Thumbnails::Outcome::Missing);
}
}  // namespace
