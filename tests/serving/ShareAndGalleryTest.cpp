#include "platform/device/DesktopShareSheet.h"
#include "platform/device/GateTestSupport.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/ui/UILabel.h"
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>

#include "ServingFixture.h"
#include "SpokenLanguage.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/WorkerThread.h"
#include "platform/ui/UIColorRect.h"
#include "serving/CaptureGalleryScreenshot.h"
#include "serving/CaptureScreenShot.h"
#include "serving/NativeShareTest.h"

namespace fs = std::filesystem;

namespace {
std::vector<uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
int FilesNamed(const fs::path& folder, const std::string& part) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(part) != std::string::npos) ++n;
  return n;
}
}  // namespace

class ShareAndGalleryTest : public ServingFixture {
 protected:
  void SetUp() override {
    ServingFixture::SetUp();
    fs::remove(DataFolder::File(NativeShareTest::SHARE_FILE));
    album = fs::temp_directory_path() / ("zestora-album-" + std::to_string(::getpid()));
    fs::remove_all(album);
    GallerySave::SetPicturesOverride(album.string());
  }
  void TearDown() override {
    fs::remove_all(album);
    ServingFixture::TearDown();
  }
  // A full-screen colour over everything, so the frame's content is known.
  void Paint(Color colour) {
    if (!cover) {
      cover = scene.CreateObject("Cover", scene.FindWithTag("Camera"))->AddComponent<UIColorRect>();
      cover->width = 4000;
      cover->height = 2000;
      cover->depth = 100;
    }
    cover->color = colour;
  }
  // The picture is written on the worker; the share goes on in the first frame after that.
  void Share() {
    NativeShareTest::Instance()->OnShare();
    scene.Tick(kStep);
    FileWriter().WaitIdle();
    scene.Tick(kStep);
  }
  // The photo is read in this frame and written on the worker; it counts in a frame after.
  void TakePhoto(const std::string& baseName = "") {
    CaptureGalleryScreenshot* gallery = CaptureGalleryScreenshot::Instance();
    if (baseName.empty()) gallery->TakeScreenshot();
    else gallery->StartRoutine(GallerySave::SaveScreenshot(baseName, CaptureGalleryScreenshot::ALBUM, true));
    scene.Tick(kStep);
    FileWriter().WaitIdle();
    scene.Tick(kStep);
  }
  fs::path album;
  UIColorRect* cover = nullptr;
};

// Two shares leave one file holding the later screen, 24-bit RGB and screen-sized, and hand
// it to the share sheet each time with the game's texts.
TEST_F(ShareAndGalleryTest, TwoSharesLeaveOneFileOfTheLaterScreen) {
  Paint({1, 0, 0, 1});
  Share();
  ASSERT_TRUE(gate::Asking());
  GrownUpGate::Instance()->OnCross();  // the gate covers Share: a second share comes after it
  Paint({0, 0, 1, 1});
  Share();

  fs::path file = DataFolder::File("Zestora.png");
  EXPECT_EQ(FilesNamed(DataFolder::Path(), "Zestora"), 1);
  std::vector<uint8_t> png = ReadBytes(file);
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png[25], 2) << "PNG colour type 2 is RGB without alpha";
  EXPECT_EQ(png[24], 8) << "8 bits per channel";
  auto picture = ImageCodec::Current()->Decode(file.string());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), Screen::Width());
  EXPECT_EQ(picture->Height(), Screen::Height());
  EXPECT_EQ(picture->GetPixel(10, 10), (Color32{0, 0, 255, 255}));

  EXPECT_TRUE(desktop->mails.empty()) << "shared before the gate was answered";
  GrownUpGate* grownUps = GrownUpGate::Instance();
  for (char digit : std::to_string(grownUps->Question().Answer())) grownUps->PressDigit(digit - '0');
  grownUps->sheetPage->GetComponent<DesktopShareSheet>()->OnMail();
  ASSERT_EQ(desktop->mails.size(), 1u);
  EXPECT_EQ(desktop->mails[0].attachment, file.string());
  EXPECT_EQ(desktop->mails[0].subject, "Zestora");
  EXPECT_EQ(desktop->mails[0].body, NativeShareTest::ShareMessage());
  EXPECT_EQ(Log::Count("Capture screen", LogLevel::Info), 2);
  EXPECT_EQ(NativeShareTest::ShareMessage(),
            "Hey, Checkout this awesome Zestora game, its just amazing.\n"
            "https://zestora.org/store/apps/details?id=org.zestora.burgers&hl=en");
}

// Frames go on while the picture is written, and the sheet opens only once the file is whole.
TEST_F(ShareAndGalleryTest, FramesGoOnWhileThePictureIsWritten) {
  std::promise<void> release;
  FileWriter().Post([held = release.get_future().share()] { held.wait(); });  // a write ahead of ours
  NativeShareTest::Instance()->OnShare();
  scene.RunFrames(10);
  EXPECT_EQ(NativeShareTest::Instance()->Writing(), 1);
  EXPECT_FALSE(fs::exists(DataFolder::File("Zestora.png")));
  EXPECT_FALSE(gate::Showing()) << "the sheet opened before its file was written";
  release.set_value();
  FileWriter().WaitIdle();
  scene.Tick(kStep);
  EXPECT_EQ(NativeShareTest::Instance()->Writing(), 0);
  EXPECT_NE(ImageCodec::Current()->Decode(DataFolder::File("Zestora.png")), nullptr);
  EXPECT_TRUE(gate::Asking());
}

// The message follows the language, and so does the store page it links to.
TEST(ShareMessage, FollowsTheGameLanguage) {
  SpokenLanguage brazil("pt_BR");
  EXPECT_EQ(NativeShareTest::ShareMessage(),
            "Ei, conheça este jogo incrível, o Zestora: ele é demais.\n"
            "https://zestora.org/store/apps/details?id=org.zestora.burgers&hl=pt-BR");
}

// A share whose file cannot be written stops before the share sheet, and the game goes on.
TEST_F(ShareAndGalleryTest, UnwritableDataFolderEndsTheShareQuietly) {
  fs::path blocked = fs::temp_directory_path() / ("zestora-blocked-" + std::to_string(::getpid()));
  fs::remove_all(blocked);
  fs::create_directories(blocked / "Zestora.png");  // a folder where the file should go
  std::string previous = DataFolder::Path();
  DataFolder::SetOverride(blocked.string());
  Share();
  DataFolder::SetOverride(previous);
  EXPECT_FALSE(gate::Showing()) << "a share with no file asked the grown-ups";
  EXPECT_GE(Log::Count("Zestora.png", LogLevel::Warning), 1);
  scene.Tick(kStep);
  fs::remove_all(blocked);
}

// Flash and hidden buttons at once; at 0.2 s the flash goes and the photo is asked for in
// that frame (the buttons still hidden); at 0.35 s the buttons are back.
TEST_F(ShareAndGalleryTest, CameraButtonTimeline) {
  OpenEating(SolidTexture(Screen::Width(), Screen::Height(), {255, 0, 255, 255}));
  auto* camera = Find("Controls")->GetComponent<CaptureScreenShot>();
  ASSERT_NE(camera, nullptr);
  GameObject* flash = camera->cameraFlashObject.Get();
  auto buttonsShown = [&] {
    int shown = 0;
    for (const ObjectRef& b : camera->buttons) shown += b->ActiveSelf();
    return shown;
  };
  ASSERT_EQ(buttonsShown(), 6);
  finger.Tap("CameraButton");
  EXPECT_TRUE(flash->ActiveSelf());
  EXPECT_EQ(buttonsShown(), 0);

  int frames = 1;  // the release frame of the tap ran already
  while (flash->ActiveSelf() && frames < 60) {
    scene.Tick(kStep);
    ++frames;
  }
  EXPECT_EQ(frames, 13) << "0.2 s after the tap";
  FileWriter().WaitIdle();  // the flash-off frame read the photo; the worker writes it
  scene.Tick(kStep);
  EXPECT_EQ(Log::Count("Gallery: saved", LogLevel::Info), 1) << "the photo is the flash-off frame's";
  EXPECT_EQ(Log::Count("Screenshot finished saving", LogLevel::Info), 1);
  EXPECT_EQ(buttonsShown(), 0);
  scene.RunFrames(7);
  EXPECT_EQ(buttonsShown(), 0);
  scene.Tick(kStep);
  EXPECT_EQ(buttonsShown(), 6) << "0.35 s after the tap";

  // The photo shows the scene without the buttons and without the flash.
  fs::path photo = GallerySave::LastSavedPath();
  EXPECT_EQ(photo.parent_path(), album / "Zestora");
  auto picture = ImageCodec::Current()->Decode(photo.string());
  ASSERT_NE(picture, nullptr);
  Vector2 home = AutomationTargets::PixelOf(finger.PointOf("HomeButton"));
  EXPECT_EQ(picture->GetPixel(int(home.x), int(home.y)), (Color32{255, 0, 255, 255}));
}

// Two photos on one day carry different running numbers; the number survives a restart.
TEST_F(ShareAndGalleryTest, GalleryNumbersRunOnAcrossARestart) {
  TakePhoto();
  TakePhoto();
  PreferenceStore::Reload();
  TakePhoto();

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(album / "Zestora")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 3u);
  std::string base = CaptureGalleryScreenshot::BaseName().substr(0, 8);  // "Zestora " + year
  for (int n = 1; n <= 3; ++n) {
    std::string tail = GallerySave::FileName("", n);  // "_n_dd-MM-yy.png"
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [&](const std::string& name) {
                              return name.rfind(base, 0) == 0 && name.size() > tail.size() &&
                                     name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
                            }),
              1)
        << "photo " << n;
  }
  EXPECT_EQ(PreferenceStore::Instance().GetInt("screenShotNumber"), 3);
  EXPECT_EQ(Log::Count("Screenshot finished saving", LogLevel::Info), 3);
  EXPECT_EQ(Log::Count("Finished saving Image", LogLevel::Info), 0);
}

// An album folder that cannot be made costs the photo (one warning), never the number.
TEST_F(ShareAndGalleryTest, UnwritableAlbumKeepsTheGameAndTheNumber) {
  fs::create_directories(album);
  std::ofstream(album / "Zestora") << "a file, not a folder";
  TakePhoto();
  EXPECT_EQ(Log::Count("Gallery: cannot create the album folder", LogLevel::Warning), 1);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("screenShotNumber"), 0);
  EXPECT_EQ(Log::Count("Screenshot finished saving", LogLevel::Info), 0);
  // The grown-up sees it on the card, naming the folder, not only in the log.
  GrownUpGate* card = GrownUpGate::Instance();
  ASSERT_EQ(card->Showing(), GrownUpGate::Page::Notice);
  EXPECT_EQ(card->noticeLabel->text, TrFormat(GrownUpTexts::kPhotoNotSaved, (album / "Zestora").string()));
  card->OnCross();
  EXPECT_EQ(card->Showing(), GrownUpGate::Page::Hidden);
}

// With sharing switched off by the grown-ups a share makes no picture at all.
TEST_F(ShareAndGalleryTest, SwitchedOffSharingWritesNoPicture) {
  GrownUpSwitches::Set({.share = false});
  Share();
  EXPECT_FALSE(fs::exists(DataFolder::File("Zestora.png")));
  EXPECT_FALSE(gate::Showing());
  GrownUpSwitches::Set({});
}

// A symlink at Zestora.png is replaced by the new picture: the share never writes through it
// to a file outside the data folder.
TEST_F(ShareAndGalleryTest, ASymlinkAtTheSharePictureIsNotWrittenThrough) {
  fs::path outside = album / "outside.txt";
  fs::create_directories(album);
  std::ofstream(outside) << "not the game's";
  fs::path file = DataFolder::File("Zestora.png");
  fs::create_symlink(outside, file);
  Share();
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_NE(ImageCodec::Current()->Decode(file.string()), nullptr);
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
}

// A photo never replaces one already in the album: after the number was lost (or another data
// folder shares the album) it takes the next free name, and the number follows it. A stored
// number at the top of its range is one warning, not an overflow.
TEST_F(ShareAndGalleryTest, APhotoTakesTheNextFreeNameAndNeverReplacesOne) {
  // One base name for every photo, as when they are taken within one second.
  TakePhoto("Zestora");
  ASSERT_EQ(PreferenceStore::Instance().GetInt("screenShotNumber"), 1);
  std::string first = GallerySave::LastSavedPath();
  std::string firstBytes;
  {
    std::ifstream in(first, std::ios::binary);
    firstBytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The preferences are lost; the next photo of the day would be number 1 again.
  PreferenceStore::Instance().DeleteAll();
  Paint({0, 1, 0, 1});
  TakePhoto("Zestora");
  EXPECT_EQ(PreferenceStore::Instance().GetInt("screenShotNumber"), 2);
  EXPECT_NE(GallerySave::LastSavedPath(), first);
  std::ifstream again(first, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), firstBytes) << "photo 1 is untouched";
  EXPECT_EQ(FilesNamed(album / "Zestora", ".png"), 2);

  Log::Clear();
  PreferenceStore::Instance().SetInt("screenShotNumber", 2147483647);
  TakePhoto("Zestora");
  EXPECT_EQ(Log::Count("\"screenShotNumber\" is 2147483647", LogLevel::Warning), 1);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("screenShotNumber"), 3) << "1 and 2 are taken";
  EXPECT_EQ(FilesNamed(album / "Zestora", ".png"), 3);
  for (const auto& entry : fs::directory_iterator(album / "Zestora"))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "no temporary is left in the album";
}

// When the disk is full (here the system refuses writes past a file size limit) a share keeps
// the earlier picture whole and a photo leaves nothing in the album; each says why once.
TEST_F(ShareAndGalleryTest, AFullDiskKeepsTheEarlierPictureAndLeavesNoPartialPhoto) {
  Share();
  ASSERT_TRUE(gate::Asking());
  GrownUpGate::Instance()->OnCross();
  fs::path file = DataFolder::File("Zestora.png");
  std::vector<uint8_t> before = ReadBytes(file);
  ASSERT_GT(before.size(), 1000u);

  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 512;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  Log::Clear();
  Paint({0, 1, 0, 1});
  Share();
  TakePhoto();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_FALSE(gate::Asking()) << "nothing new to share";
  EXPECT_EQ(Log::Count("Zestora.png failed, any earlier file is kept: write: File too large", LogLevel::Warning), 1);
  EXPECT_EQ(Log::Count("Gallery: the photo could not be saved", LogLevel::Warning), 1);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("screenShotNumber"), 0);
  EXPECT_EQ(FilesNamed(DataFolder::Path(), ".tmp-"), 0);
  if (fs::exists(album / "Zestora")) {
    EXPECT_TRUE(fs::is_empty(album / "Zestora"));
  }
}

// Frames go on while a photo is written; it counts only once its file is whole, and a second
// photo taken meanwhile waits for that before it takes the next number.
TEST_F(ShareAndGalleryTest, PhotosCountOnceTheirFilesAreWholeAndInTurn) {
  std::promise<void> release;
  FileWriter().Post([held = release.get_future().share()] { held.wait(); });  // a write ahead of ours
  CaptureGalleryScreenshot* gallery = CaptureGalleryScreenshot::Instance();
  Paint({1, 0, 0, 1});
  gallery->StartRoutine(GallerySave::SaveScreenshot("First", CaptureGalleryScreenshot::ALBUM, true));
  scene.Tick(kStep);
  Paint({0, 0, 1, 1});
  gallery->StartRoutine(GallerySave::SaveScreenshot("Second", CaptureGalleryScreenshot::ALBUM, true));
  scene.RunFrames(10);
  EXPECT_EQ(FilesNamed(album / "Zestora", ".png"), 0);
  EXPECT_EQ(Log::Count("Gallery: saved", LogLevel::Info), 0) << "counted before its file was written";
  EXPECT_EQ(PreferenceStore::Instance().GetInt("screenShotNumber"), 0);
  release.set_value();
  for (int i = 0; i < 5 && Log::Count("Gallery: saved", LogLevel::Info) < 2; ++i) {
    FileWriter().WaitIdle();
    scene.Tick(kStep);
  }
  EXPECT_EQ(Log::Count("Screenshot finished saving", LogLevel::Info), 2);
  EXPECT_EQ(PreferenceStore::Instance().GetInt("screenShotNumber"), 2);
  const std::pair<const char*, Color32> photos[] = {{"First_1_", {255, 0, 0, 255}}, {"Second_2_", {0, 0, 255, 255}}};
  for (const auto& [name, colour] : photos) {
    ASSERT_EQ(FilesNamed(album / "Zestora", name), 1) << name;
    for (const auto& entry : fs::directory_iterator(album / "Zestora")) {
      if (entry.path().filename().string().rfind(name, 0) != 0) continue;
      auto picture = ImageCodec::Current()->Decode(entry.path().string());
      ASSERT_NE(picture, nullptr) << name;
      EXPECT_EQ(picture->GetPixel(10, 10), colour) << name;
    }
  }
}
