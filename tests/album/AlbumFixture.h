#pragma once
// The real game with photos in its album folder, as the camera names them, each one colour
// and one second newer than the last.
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "../menus/MenuGameFixture.h"
#include "album/AlbumPanel.h"
#include "platform/device/GallerySave.h"
#include "platform/ui/UITexture.h"
#include "serving/CaptureGalleryScreenshot.h"

class AlbumGame : public MenuGame {
 protected:
  void SetUp() override {
    MenuGame::SetUp();
    albumFolder = GallerySave::AlbumFolder(CaptureGalleryScreenshot::ALBUM);
  }

  static Color32 ColourOf(int n) {
    return Color32{uint8_t(20 + 25 * n), uint8_t(240 - 20 * n), uint8_t((n * 67) % 256), 255};
  }
  static std::string NameOf(int n) {
    return "Zestora 2026-12-24_10-00-" + std::to_string(10 + n) + "_" + std::to_string(n) + "_24-12-26.png";
  }
  /// Photo number `n` (1 is the oldest), `w` × `h`, in its own colour.
  std::string AddPhoto(int n, int w = 640, int h = 360) {
    std::filesystem::create_directories(albumFolder);
    std::string path = (std::filesystem::path(albumFolder) / NameOf(n)).string();
    EXPECT_TRUE(WritePng(*SolidTexture(w, h, ColourOf(n), TextureFormat::RGB24), path));
    struct timespec times[2] = {{1700000000 + n, 0}, {1700000000 + n, 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    return path;
  }

  void StartGame() {
    StartAtMainMenu();
    SoundManager* sound = SoundManager::Instance();
    sound->cameraSound = Clip("Camera");
    sound->deleteSound = Clip("Delete");
  }

  AlbumPanel* OpenAlbum() {
    Tap(GameState::MainMenu, "Album");
    Frames(2);
    AlbumPanel* panel = Live<AlbumPanel>(GameState::PhotoAlbum);
    if (panel) Settle(panel);
    return panel;
  }

  /// Runs frames until the worker has made everything asked for and the panel took it.
  void Settle(AlbumPanel* panel) {
    for (int i = 0; i < 2000 && !panel->Settled(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    Frames(2);
  }

  GameObject* Album(const std::string& path) { return Find(GameState::PhotoAlbum, path); }
  bool Active(const std::string& path) {
    GameObject* o = Album(path);
    return o && o->ActiveInHierarchy();
  }
  /// The picture a grid cell shows, or nullptr.
  std::shared_ptr<Texture> CellPicture(int page, int index) {
    GameObject* o = Album("GridView/Scroll/Pages/Page" + std::to_string(page) + "/Photo" + std::to_string(index) +
                          "/Picture");
    auto* widget = o ? o->GetComponent<UITexture>() : nullptr;
    return widget ? widget->mainTexture : nullptr;
  }
  UITexture* FullPicture() {
    GameObject* o = Album("FullView/Photo");
    return o ? o->GetComponent<UITexture>() : nullptr;
  }
  void Swipe(float dx) {
    finger.Drag({0, -300}, {dx, -300}, 4);
  }

  std::string albumFolder;
};
