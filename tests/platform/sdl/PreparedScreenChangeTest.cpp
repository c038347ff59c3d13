// In the game's loop a screen change whose new pictures are made in rows keeps the last
// screen shown, whole, while workers make them, and then shows the new screen whole; a
// routine that reads the frame back meanwhile finds the new screen whole at once.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "HeadlessPlatform.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UITexture.h"

namespace {
// Reads the middle of the frame back at the end of the frame, as a screen capture does.
struct MiddleReader : Component {
  DECLARE_COMPONENT(MiddleReader)
 public:
  Color32 seen{};
  bool read = false;
  Routine Read() {
    co_await WaitEndOfFrame();
    auto frame = Texture::Create(Screen::Width(), Screen::Height());
    read = frame->ReadPixels({0, 0, float(frame->Width()), float(frame->Height())}, 0, 0);
    seen = frame->GetPixel(frame->Width() / 2, frame->Height() / 2);
  }
};
void MiddleReader::VisitHandles(HandleVisitor&) {}

struct Gate {
  std::mutex lock;
  std::condition_variable changed;
  bool open = false;
  void Open() {
    std::lock_guard<std::mutex> held(lock);
    open = true;
    changed.notify_all();
  }
};

// A backdrop made in rows, green, that waits at the gate before its first row.
std::shared_ptr<Texture> GatedBackdrop(Gate& gate, int w, int h) {
  auto picture = Texture::CreateDeferred(w, h, [&gate](PixelRows& out, int width, int height) {
    {
      std::unique_lock<std::mutex> held(gate.lock);
      gate.changed.wait(held, [&] { return gate.open; });
    }
    std::vector<uint8_t> row(size_t(width) * 4);
    for (int x = 0; x < width; ++x) row[size_t(x) * 4 + 1] = 200, row[size_t(x) * 4 + 3] = 255;
    out.Put(0, height, row.data(), 0);  // pitch 0: the same row again
    return true;
  });
  picture->SetName("GreenBackdrop");
  return picture;
}

bool IsColour(Color32 c, uint8_t r, uint8_t g, uint8_t b) { return c.r == r && c.g == g && c.b == b; }

class PreparedScreenChange : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.ok);
    draw = AddDrawSystem(scene, h, true);
    draw->holdForPictures = true;  // as the game's loop
    leaving = scene.CreateObject("Leaving");
    auto* red = leaving->AddComponent<UIColorRect>();
    red->width = 2000, red->height = 2000, red->color = {1, 0, 0, 1};
    coming = scene.CreateObject("Coming");
    auto* back = coming->AddComponent<UITexture>();
    back->mainTexture = GatedBackdrop(gate, h.Canvas().PixelWidth(), h.Canvas().PixelHeight());
    back->width = 2000, back->height = 2000;  // over the whole frame, drawn scaled
    auto* badge = scene.CreateObject("Badge", coming)->AddComponent<UIColorRect>();
    badge->width = 100, badge->height = 100, badge->color = {0, 0, 1, 1};
    badge->gameObject()->localPosition = {300, 0, 0};
    coming->SetActive(false);
    scene.RunFrames(1);
    ASSERT_TRUE(draw->DrewLastFrame());
    // The change: the leaving screen goes, the coming one is switched on.
    leaving->SetActive(false);
    coming->SetActive(true);
  }
  void TearDown() override {
    gate.Open();  // a failed test leaves no worker waiting
    draw->FinishPictures();
  }
  Color32 At(float x, float y) {
    auto frame = GrabFrame(h.Canvas());
    return frame->GetPixel(int(x), int(y));
  }
  HeadlessPlatform h{640, 360};
  Scene scene;
  UIDrawSystem* draw = nullptr;
  GameObject* leaving = nullptr;
  GameObject* coming = nullptr;
  Gate gate;
};
}  // namespace

TEST_F(PreparedScreenChange, TheLeavingScreenStaysWholeUntilTheComingOneIsDrawnWhole) {
  const float w = float(h.Canvas().PixelWidth()), ht = float(h.Canvas().PixelHeight());
  for (int frame = 0; frame < 3; ++frame) {
    scene.RunFrames(1);
    EXPECT_FALSE(draw->DrewLastFrame()) << "frame " << frame;
    EXPECT_TRUE(draw->HoldsForPictures());
    EXPECT_TRUE(scene.FrameRequested()) << "the loop must come back to hand the pictures over";
    for (auto [x, y] : {std::pair{w / 2, ht / 2}, std::pair{w / 2 + 150, ht / 2}, std::pair{2.f, 2.f}})
      EXPECT_TRUE(IsColour(At(x, y), 255, 0, 0)) << "a part of the coming screen was drawn at " << x << "," << y;
  }
  gate.Open();
  for (int frame = 0; frame < 20000 && !draw->DrewLastFrame(); ++frame) {
    scene.RunFrames(1);
    if (!draw->DrewLastFrame()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_TRUE(draw->DrewLastFrame());
  EXPECT_FALSE(draw->HoldsForPictures());
  EXPECT_GT(draw->FramesHeld(), 2);
  EXPECT_TRUE(IsColour(At(2, 2), 0, 200, 0));
  EXPECT_TRUE(IsColour(At(w / 2 - 100, ht / 2), 0, 200, 0));
  EXPECT_TRUE(IsColour(At(w / 2 + 150, ht / 2), 0, 0, 255));
}

TEST_F(PreparedScreenChange, AFrameReadBackWhileHeldHasTheComingScreenWhole) {
  scene.RunFrames(1);
  ASSERT_TRUE(draw->HoldsForPictures());
  auto* reader = coming->AddComponent<MiddleReader>();
  reader->StartRoutine(reader->Read());
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gate.Open();
  });
  scene.RunFrames(1);  // waits for the pictures, then draws and reads
  opener.join();
  EXPECT_TRUE(reader->read);
  EXPECT_TRUE(IsColour(reader->seen, 0, 200, 0));
  EXPECT_FALSE(draw->HoldsForPictures());
}
