// SVG pictures a frame makes go straight into the renderer's copies, a large one in bands on
// threads of its own and, once the first screen is shown, remembered for the next time it is
// shown: each way the frame is the same, pixel for pixel, as from pictures made in memory and
// uploaded (every frame drawn whole, as tests and scripts draw), and an opaque picture is still
// copied without blending.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "HeadlessPlatform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WorkerThread.h"
#include "platform/sdl/RasterMemory.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/ui/BackdropsAhead.h"
#include "platform/ui/ScreenCover.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UITexture.h"

namespace {
namespace fs = std::filesystem;

// Opaque on the left, a half-transparent disc over the clear right half: both blend paths.
const char* kBackdrop =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="820" viewBox="0 0 1280 820">)"
    R"(<rect x="0" y="0" width="640" height="820" fill="#3080ff"/>)"
    R"(<circle cx="900" cy="410" r="300" fill="#ff2000" fill-opacity="0.5"/></svg>)";
const char* kTile =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)"
    R"(<rect x="0" y="0" width="100" height="50" fill="#f0c020"/></svg>)";
const char* kBadge =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60" viewBox="0 0 120 60">)"
    R"(<rect x="10" y="10" width="100" height="40" rx="12" fill="#20c040"/></svg>)";

// One frame of the two pictures, as the game's loop draws it (`straight`) or drawn whole.
std::shared_ptr<Texture> Frame(HeadlessPlatform& h, bool straight) {
  Scene scene;
  auto* draw = new UIDrawSystem(&h.Canvas());
  draw->skipUnchangedFrames = straight;
  draw->background = {0.2f, 0.6f, 0.2f, 1};
  scene.AddSystem(std::unique_ptr<FrameSystem>(draw));
  auto* back = scene.CreateObject("Back")->AddComponent<UITexture>();
  back->mainTexture = Resources::LoadTexture("Pics/Backdrop");
  back->width = 1280;
  back->height = 820;
  auto* badge = scene.CreateObject("Badge")->AddComponent<UITexture>();
  badge->mainTexture = Resources::LoadTexture("Pics/Badge");
  badge->width = 240;
  badge->height = 120;
  auto* tile = scene.CreateObject("Tile")->AddComponent<UITexture>();
  tile->mainTexture = Resources::LoadTexture("Pics/Tile");
  tile->gameObject()->localPosition = {-400, -200, 0};
  tile->width = 100;
  tile->height = 50;
  scene.RunFrames(1);
  return GrabFrame(h.Canvas());
}
}  // namespace

TEST(RastersIntoCopies, DrawTheSameAsPicturesUploadedFromMemory) {
  auto folder = fs::temp_directory_path() / ("zestora-rows-" + std::to_string(::getpid()));
  fs::create_directories(folder / "Pics");
  std::ofstream(folder / "Pics/Backdrop.svg") << kBackdrop;
  std::ofstream(folder / "Pics/Badge.svg") << kBadge;
  std::ofstream(folder / "Pics/Tile.svg") << kTile;
  Resources::SetAssetRoot(folder.string());
  HeadlessPlatform h(1280, 720);
  ASSERT_TRUE(h.ok);
  ImageCodec::SetCurrent(std::make_unique<SdlImageCodec>(1.0f));
  SdlImageCodec::FirstScreenShown();
  auto same = [](const Texture& a, const Texture& b) {
    return 0 == std::memcmp(a.Data(), b.Data(), a.Stride() * size_t(a.Height()));
  };

  auto uploaded = Frame(h, false);
  RasterMemory::Get().Reset();  // so the next frame rasterises it again
  Resources::ClearCache();
  auto straight = Frame(h, true);
  EXPECT_TRUE(same(*uploaded, *straight)) << "made straight into the renderer's copies";
  // An opaque picture is still copied without blending, a translucent one blended.
  bool opaque = false;
  SdlTextureCache& copies = h.Canvas().Textures();
  const int uploads = copies.Uploads();
  ASSERT_TRUE(copies.Get(*Resources::LoadTexture("Pics/Tile"), &opaque));
  EXPECT_TRUE(opaque);
  ASSERT_TRUE(copies.Get(*Resources::LoadTexture("Pics/Backdrop"), &opaque));
  EXPECT_FALSE(opaque);
  EXPECT_EQ(copies.Uploads(), uploads) << "asked of copies the frame made";
  const size_t remembered = RasterMemory::Get().Bytes();
  EXPECT_GT(remembered, 0u);
  EXPECT_LT(remembered, 1280u * 820 * 4 / 20) << "the backdrop codes to a twentieth of its pixels or less";
  Resources::ClearCache();
  auto replayed = Frame(h, true);
  EXPECT_TRUE(same(*uploaded, *replayed)) << "the remembered backdrop";
  EXPECT_EQ(RasterMemory::Get().Bytes(), remembered);

  fs::remove_all(folder);
}

// Once the first screen is shown, the game's loop has every screen's backdrop made in the
// background at the size this window draws it, so the frame that first shows it takes it from
// memory, the same as made there.
TEST(RastersIntoCopies, BackdropsOfScreensNotShownYetAreMadeAhead) {
  auto folder = fs::temp_directory_path() / ("zestora-ahead-" + std::to_string(::getpid()));
  fs::create_directories(folder / "Pics");
  std::ofstream(folder / "Pics/Backdrop.svg") << kBackdrop;
  Resources::SetAssetRoot(folder.string());
  HeadlessPlatform h(1024, 768);  // 4:3: the backdrop grows to cover it
  ASSERT_TRUE(h.ok);
  ImageCodec::SetCurrent(std::make_unique<SdlImageCodec>(1.0f));
  SdlImageCodec::FirstScreenShown();

  Scene scene;
  auto* draw = new UIDrawSystem(&h.Canvas());
  draw->skipUnchangedFrames = draw->holdForPictures = true;
  scene.AddSystem(std::unique_ptr<FrameSystem>(draw));
  GameObject* screen = scene.CreateObject("Screen");
  screen->SetActive(false);  // a screen the child has not reached
  GameObject* holder = scene.CreateObject("Background", screen);
  holder->localPosition = {0, 10, 0};
  auto* back = holder->AddComponent<UITexture>();
  back->mainTexture = Resources::LoadTexture("Pics/Backdrop");
  holder->AddComponent<ScreenCover>()->designSize = {1280, 820};
  scene.RunFrames(1);
  MakeBackdropsAhead(scene, h.Canvas());  // as the game's loop after its first screen
  scene.RunFrames(2);
  FileWriter().WaitIdle();
  EXPECT_GT(RasterMemory::Get().Bytes(), 0u) << "nothing was made ahead";

  screen->SetActive(true);
  // The menu shown stays until the screen's backdrop is in.
  for (int frame = 0; frame < 20000 && (frame == 0 || !draw->DrewLastFrame()); ++frame) {
    scene.RunFrames(1);
    if (!draw->DrewLastFrame()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(draw->DrewLastFrame());
  EXPECT_EQ(RasterMemory::Get().Replays(), 1) << "made ahead at another size than drawn";
  auto ahead = GrabFrame(h.Canvas());
  RasterMemory::Get().Reset();
  Resources::ClearCache();
  back->mainTexture = Resources::LoadTexture("Pics/Backdrop");
  draw->Invalidate();
  scene.RunFrames(1);
  EXPECT_EQ(RasterMemory::Get().Replays(), 0);
  auto made = GrabFrame(h.Canvas());
  EXPECT_EQ(0, std::memcmp(ahead->Data(), made->Data(), ahead->Stride() * size_t(ahead->Height())));
  fs::remove_all(folder);
}

// Only what the codec keeps is made ahead: a backdrop too small to be worth keeping, or one
// whose coded rows would be over the memory's budget (a 3840 x 2160 window's), is made by the
// frame that shows it, not once more before.
TEST(RastersIntoCopies, OnlyWhatTheCodecKeepsIsMadeAhead) {
  HeadlessPlatform h;
  ASSERT_TRUE(h.ok);
  std::mutex lock;
  std::vector<std::pair<int, int>> made;
  auto picture = Texture::CreateDeferred(16, 16, [&](PixelRows&, int width, int height) {
    std::lock_guard<std::mutex> held(lock);
    made.push_back({width, height});
    return true;
  });
  for (auto [width, height] : {std::pair{4800, 2160}, {1600, 720}, {2400, 1080}, {400, 300}})
    picture->MakeAhead(width, height);
  FileWriter().WaitIdle();
  EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{1600, 720}, {2400, 1080}}));
}
