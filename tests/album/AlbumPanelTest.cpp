#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "album/AlbumFixture.h"
#include "album/Thumbnails.h"
#include "../platform/device/GateTestSupport.h"
#include "platform/linux/Trash.h"
#include "platform/engine/CacheFolder.h"

namespace fs = std::filesystem;
using S = GameState;

namespace {
// Follows one whole visit: grid, paging, full view, swipes and both uses of the back key. Eight
// photos at six to a page give two pages. Cell names carry the index in the album, so the second
// page begins with Photo6, which is number 8 - 6 = 2, the 480 by 360 one.
TEST_F(AlbumGame, GridIsNewestFirstPagesAndShowsEachPhotoWhole) {
  for (int n = 1; n <= 8; ++n) AddPhoto(n, n == 2 ? 480 : 640, 360);  // one 4:3 photo among 16:9 ones
  StartGame();
  AlbumPanel* album = OpenAlbum();
  ASSERT_NE(album, nullptr);
  EXPECT_EQ(Stack(), (std::vector<S>{S::GDPRConsentPopup, S::MainMenu, S::PhotoAlbum}));
  ASSERT_EQ(album->Photos().size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(album->Photos()[size_t(i)].name, NameOf(8 - i));
  EXPECT_EQ(album->PageCount(), 2);

  // Six to a page, newest first; the next page is ready before a finger gets there.
  for (int i = 0; i < 8; ++i) {
    auto picture = CellPicture(i / 6, i);
    ASSERT_NE(picture, nullptr) << "no thumbnail in cell " << i;
    EXPECT_EQ(picture->GetPixel(3, 3), ColourOf(8 - i)) << "cell " << i;
    EXPECT_LE(picture->Width(), Thumbnails::kMaxWidth);
  }
  EXPECT_FALSE(Active("GridView/PagePrev"));
  EXPECT_TRUE(Active("GridView/PageNext"));
  int taps = Played("Tap");
  Tap(S::PhotoAlbum, "GridView/PageNext");
  Wait(1);
  EXPECT_EQ(album->CurrentPage(), 1);
  EXPECT_EQ(Played("Tap"), taps + 1);
  EXPECT_TRUE(Active("GridView/PagePrev"));
  EXPECT_FALSE(Active("GridView/PageNext"));

  // The oldest but one is the 4:3 photo: shown whole, not stretched (AlbumShapeTest: as large as fits).
  int clicks = Played("ButtonClick");
  Tap(S::PhotoAlbum, "GridView/Scroll/Pages/Page1/Photo6");
  Settle(album);
  EXPECT_EQ(Played("ButtonClick"), clicks + 1);
  EXPECT_EQ(album->ShownPhoto(), 6);
  EXPECT_TRUE(Active("FullView"));
  EXPECT_FALSE(Active("GridView"));
  UITexture* full = FullPicture();
  ASSERT_NE(full->mainTexture, nullptr);
  EXPECT_EQ(full->mainTexture->Width(), 480) << "the whole photo, not its thumbnail";
  EXPECT_EQ(full->mainTexture->GetPixel(100, 100), ColourOf(2));
  EXPECT_NEAR(full->width / full->height, 480 / 360.0f, 1e-4f) << "in its own shape";

  // Arrows and swipes go to the neighbours and stop at the ends; a tap on the photo answers.
  Swipe(-250);
  EXPECT_EQ(album->ShownPhoto(), 7);
  EXPECT_FALSE(Active("FullView/PhotoNext"));
  Swipe(-250);
  EXPECT_EQ(album->ShownPhoto(), 7) << "nothing after the oldest";
  Swipe(250);
  EXPECT_EQ(album->ShownPhoto(), 6);
  Tap(S::PhotoAlbum, "FullView/PhotoPrev");
  EXPECT_EQ(album->ShownPhoto(), 5);
  // The index has already changed by now, but the picture is made on the worker, so pixels are
  // read after settling.
  Settle(album);
  EXPECT_EQ(FullPicture()->mainTexture->GetPixel(10, 10), ColourOf(3));
  taps = Played("Tap");
  Swipe(20);  // too short to be a swipe: a tap
  EXPECT_EQ(album->ShownPhoto(), 5);
  EXPECT_EQ(Played("Tap"), taps + 1);

  // The back key closes the photo, then the album.
  BackKey();
  EXPECT_EQ(album->ShownPhoto(), -1);
  EXPECT_TRUE(Active("GridView"));
  EXPECT_EQ(Top(), S::PhotoAlbum);
  BackKey();
  Frames(1);
  EXPECT_EQ(Top(), S::MainMenu);
  EXPECT_EQ(Live(S::PhotoAlbum), nullptr);
}

TEST_F(AlbumGame, GridButtonAndHomeGoBackAndThumbnailsComeFromTheCacheNextTime) {
  AddPhoto(1);
  AddPhoto(2);
  StartGame();
  AlbumPanel* album = OpenAlbum();
  Tap(S::PhotoAlbum, "GridView/Scroll/Pages/Page0/Photo1");
  EXPECT_EQ(album->ShownPhoto(), 1);
  Tap(S::PhotoAlbum, "FullView/GridButton");
  EXPECT_TRUE(Active("GridView"));
  Tap(S::PhotoAlbum, "Home");
  Frames(1);
  EXPECT_EQ(Top(), S::MainMenu);

  fs::path thumbnails = fs::path(CacheFolder::Path()) / "thumbnails";
  for (const AlbumPhoto& photo : ListAlbum(albumFolder))
    EXPECT_TRUE(fs::exists(Thumbnails::CacheFile(photo, CacheFolder::Path()))) << photo.name;
  // A cached thumbnail is what a second visit shows (this one marked so it can be told apart;
  // it has the size the photo's thumbnail has, 320 x 180, or it would be made again).
  AlbumPhoto newest = ListAlbum(albumFolder).front();
  ASSERT_TRUE(WritePng(*SolidTexture(320, 180, {1, 2, 3, 255}, TextureFormat::RGB24),
                       Thumbnails::CacheFile(newest, CacheFolder::Path())));
  album = OpenAlbum();
  EXPECT_EQ(CellPicture(0, 0)->GetPixel(1, 1), (Color32{1, 2, 3, 255}));
  EXPECT_EQ(CellPicture(0, 1)->GetPixel(1, 1), ColourOf(1));
}

TEST_F(AlbumGame, AnEmptyAlbumShowsThePictureThatPointsAtTheCamera) {
  StartGame();  // the album folder does not even exist
  AlbumPanel* album = OpenAlbum();
  ASSERT_NE(album, nullptr);
  EXPECT_TRUE(Active("EmptyAlbum"));
  EXPECT_FALSE(Active("GridView"));
  EXPECT_FALSE(Active("FullView"));
  Tap(S::PhotoAlbum, "EmptyAlbum/EmptyPicture");
  EXPECT_EQ(Played("Camera"), 1);
  EXPECT_EQ(Log::Count("Album:", LogLevel::Warning), 0);
}

TEST_F(AlbumGame, FilesThatAreNotPhotosOfOursAreSkippedWithOneWarningEach) {
  AddPhoto(1);
  std::string good = AddPhoto(2);
  std::ofstream(fs::path(albumFolder) / "note.png") << "not a picture";
  std::string png;
  {
    std::ifstream in(good, std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Half the bytes still begin with the PNG signature, so this file passes the format check and
  // fails in decoding, unlike note.png.
  std::ofstream(fs::path(albumFolder) / "cut.png", std::ios::binary) << png.substr(0, png.size() / 2);
  std::ofstream(fs::path(albumFolder) / "holiday.jpg") << "a photo of something else";
  // Opening a pipe for reading waits for a writer, and there is none here, so a reader that opened
  // it would hang the test.
  ASSERT_EQ(::mkfifo((fs::path(albumFolder) / "pipe.png").c_str(), 0600), 0);
  fs::create_directories(fs::path(albumFolder) / "folder.png");
  bool unreadable = ::geteuid() != 0;  // root reads every file
  if (unreadable) {
    std::ofstream(fs::path(albumFolder) / "locked.png") << png;
    fs::permissions(fs::path(albumFolder) / "locked.png", fs::perms::none);
  }
  StartGame();
  AlbumPanel* album = OpenAlbum();
  ASSERT_EQ(album->Photos().size(), 2u);
  EXPECT_EQ(album->Photos()[0].name, NameOf(2));
  int warned = unreadable ? 3 : 2;
  EXPECT_EQ(Log::Count("Album: skipped", LogLevel::Warning), warned);
  EXPECT_EQ(Log::Count("note.png: not a PNG", LogLevel::Warning), 1);
  EXPECT_EQ(Log::Count("cut.png: the picture cannot be read", LogLevel::Warning), 1);
  // The folder is looked at again while the album is open: no new warning, no new cell.
  Wait(5);
  Settle(album);
  // The total must stay as it was: a second look that forgot the earlier failures would log them
  // again.
  EXPECT_EQ(Log::Count("Album: skipped", LogLevel::Warning), warned);
  EXPECT_EQ(album->Photos().size(), 2u);
  EXPECT_NE(CellPicture(0, 1), nullptr);
  EXPECT_EQ(Album("GridView/Scroll/Pages/Page0/Photo2"), nullptr);
}

TEST_F(AlbumGame, APhotoDeletedOutsideTheGameLeavesTheAlbumWhileItIsOpen) {
  std::string oldest = AddPhoto(1);
  std::string middle = AddPhoto(2);
  std::string newest = AddPhoto(3);
  StartGame();
  AlbumPanel* album = OpenAlbum();
  Tap(S::PhotoAlbum, "GridView/Scroll/Pages/Page0/Photo0");
  Settle(album);
  ASSERT_EQ(album->ShownPhoto(), 0);
  fs::remove(newest);
  Wait(2.5);
  Settle(album);
  ASSERT_EQ(album->Photos().size(), 2u);
  // Number 3 was at index 0. With it gone, number 2 moves from index 1 to 0, so the index stays
  // while the picture changes.
  EXPECT_EQ(album->ShownPhoto(), 0) << "its neighbour takes its place";
  EXPECT_EQ(FullPicture()->mainTexture->GetPixel(5, 5), ColourOf(2));
  EXPECT_FALSE(Active("FullView/PhotoPrev"));

  Tap(S::PhotoAlbum, "FullView/GridButton");
  fs::remove(middle);
  fs::remove(oldest);
  Wait(2.5);
  Settle(album);
  EXPECT_TRUE(album->Photos().empty());
  EXPECT_TRUE(Active("EmptyAlbum"));
  EXPECT_FALSE(Active("GridView"));
  EXPECT_EQ(Album("GridView/Scroll/Pages/Page0"), nullptr);
  EXPECT_EQ(Log::Count("Album:", LogLevel::Warning), 0);
}

// Points XDG_DATA_HOME into the test folder, so deleted photos land there and not in the trash of
// whoever runs the tests. The variable belongs to the whole process, so TearDown has to put it
// back for later tests.
class AlbumDelete : public AlbumGame {
 protected:
  void SetUp() override {
    AlbumGame::SetUp();
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied because getenv's pointer may not survive the setenv below. nullopt
    // records that the variable was unset, which is not the same as set to empty, and leads to
    // unsetenv in TearDown.
    oldDataHome = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_DATA_HOME", (folder / "xdg-data").c_str(), 1);
  }
  void TearDown() override {
    if (oldDataHome)
      setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    AlbumGame::TearDown();
  }
  /// Taps Delete and answers the gate's question right or wrong.
  void DeleteAndAnswer(bool right) {
    Tap(S::PhotoAlbum, "FullView/DeleteButton");
    // A failed ASSERT leaves this helper but not the test that called it, so the caller still goes
    // on to its own checks.
    ASSERT_TRUE(gate::Asking());
    for (GameObject* key : gate::Keys(right)) Tap(key);
  }
  fs::path TrashFolder() const { return folder / "xdg-data" / "Trash"; }

  std::optional<std::string> oldDataHome;
};

TEST_F(AlbumDelete, IsRefusedWithoutTheGateSolved) {
  std::string photo = AddPhoto(1);
  StartGame();
  AlbumPanel* album = OpenAlbum();
  Tap(S::PhotoAlbum, "GridView/Scroll/Pages/Page0/Photo0");
  DeleteAndAnswer(false);
  EXPECT_FALSE(gate::Showing());
  EXPECT_FALSE(Active("ConfirmDelete"));
  // The cross and the back key close the gate and leave the photo on screen.
  Tap(S::PhotoAlbum, "FullView/DeleteButton");
  Tap(gate::Part("Close"));
  EXPECT_FALSE(gate::Showing());
  Tap(S::PhotoAlbum, "FullView/DeleteButton");
  BackKey();
  EXPECT_FALSE(gate::Showing());
  EXPECT_EQ(album->ShownPhoto(), 0) << "the back key closed the gate, not the photo";
  EXPECT_FALSE(Active("ConfirmDelete"));
  EXPECT_TRUE(fs::exists(photo));
  // SetUp does not create this folder, so its absence shows that no attempt got as far as the
  // trash.
  EXPECT_FALSE(fs::exists(TrashFolder()));
  EXPECT_EQ(album->Photos().size(), 1u);
}

TEST_F(AlbumDelete, AfterTheGateAndTheConfirmationThePhotoGoesToTheTrash) {
  AddPhoto(1);
  std::string photo = AddPhoto(2);
  StartGame();
  AlbumPanel* album = OpenAlbum();
  Tap(S::PhotoAlbum, "GridView/Scroll/Pages/Page0/Photo0");

  // Solved, then cancelled by button and by the back key.
  DeleteAndAnswer(true);
  EXPECT_FALSE(gate::Showing());
  EXPECT_TRUE(Active("ConfirmDelete"));
  Tap(S::PhotoAlbum, "ConfirmDelete/ConfirmNo");
  EXPECT_FALSE(Active("ConfirmDelete"));
  DeleteAndAnswer(true);
  BackKey();
  EXPECT_FALSE(Active("ConfirmDelete"));
  EXPECT_EQ(album->ShownPhoto(), 0) << "the back key closed only the question";
  EXPECT_TRUE(fs::exists(photo));

  DeleteAndAnswer(true);
  Tap(S::PhotoAlbum, "ConfirmDelete/ConfirmYes");
  EXPECT_FALSE(fs::exists(photo));
  fs::path trashed = TrashFolder() / "files" / NameOf(2);
  ASSERT_TRUE(fs::exists(trashed));
  std::ifstream info(TrashFolder() / "info" / (NameOf(2) + ".trashinfo"));
  std::string text((std::istreambuf_iterator<char>(info)), {});
  EXPECT_NE(text.find("Path=" + Trash::EscapePath(photo) + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("DeletionDate="), std::string::npos) << text;
  EXPECT_EQ(Played("Delete"), 1);
  ASSERT_EQ(album->Photos().size(), 1u);
  EXPECT_EQ(album->ShownPhoto(), 0);
  EXPECT_EQ(album->Photos()[0].name, NameOf(1));
  EXPECT_FALSE(Active("FullView/PhotoNext"));

  // A right answer that comes once the album has gone changes nothing.
  Tap(S::PhotoAlbum, "FullView/DeleteButton");
  Navigation()->PopMenu();
  Frames(1);
  ASSERT_EQ(Live(S::PhotoAlbum), nullptr);
  for (GameObject* key : gate::Keys(true)) Tap(key);
  Frames(1);
  EXPECT_TRUE(fs::exists(fs::path(albumFolder) / NameOf(1)));
}
// The question belongs to the photo it was asked about. That photo removed or replaced
// outside the game while the question (or the gate before it) is up: the question closes, and
// a Yes that still comes trashes nothing, least of all the neighbour now on screen.
TEST_F(AlbumDelete, TheQuestionClosesWhenItsPhotoLeavesAndYesTouchesNothingElse) {
  struct Case {
    const char* what;
    bool atTheGate;  // the photo goes while the gate is still asking
    bool replaced;   // a new file under the same name instead of none
  } cases[] = {{"removed while the question is up", false, false},
               {"replaced while the question is up", false, true},
               {"removed while the gate asks", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(albumFolder);
    std::string older = AddPhoto(1);
    std::string asked = AddPhoto(2);
    StartGame();
    AlbumPanel* album = OpenAlbum();
    Tap(S::PhotoAlbum, "GridView/Scroll/Pages/Page0/Photo0");
    Settle(album);
    ASSERT_EQ(album->Photos()[size_t(album->ShownPhoto())].path, asked);
    Tap(S::PhotoAlbum, "FullView/DeleteButton");
    ASSERT_TRUE(gate::Asking());
    auto takeAway = [&] {
      fs::remove(asked);
      if (c.replaced) {
        EXPECT_TRUE(WritePng(*SolidTexture(320, 240, {9, 9, 9, 255}, TextureFormat::RGB24), asked));
      }
    };
    if (c.atTheGate) {
      takeAway();
      Wait(2.5);
      Settle(album);
    }
    std::vector<GameObject*> keys = gate::Keys(true);
    for (GameObject* key : keys) Tap(key);
    if (!c.atTheGate) {
      ASSERT_TRUE(Active("ConfirmDelete"));
      takeAway();
      Wait(2.5);
      Settle(album);
    }
    EXPECT_FALSE(Active("ConfirmDelete")) << "the question outlived its photo";
    // A Yes that was on its way (a tap that lands as the folder changes) acts on nothing.
    album->OnConfirmDelete();
    Frames(2);
    EXPECT_TRUE(fs::exists(older)) << "the neighbour on screen was trashed";
    EXPECT_EQ(fs::exists(asked), c.replaced) << "the new file under the old name was trashed";
    EXPECT_TRUE(!fs::exists(TrashFolder() / "files") || fs::is_empty(TrashFolder() / "files"));
    EXPECT_EQ(Played("Delete"), 0);
  }
}
}  // namespace
